import QtQuick
import Vantorel

// The tray panel's window: frameless, 390 x 460, in the desktop's colour scheme with the
// system accent (the panel takes neither preference of the settings). Escape or a click
// elsewhere hides it; each showing builds the panel afresh, so no key stays revealed.
Window {
    id: window

    required property VantorelApp app
    required property LicenseStore store
    required property AuthenticationManager authentication
    required property LaunchAtLoginManager launchAtLogin
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property Appearance appearance
    required property QmlAuthenticationPrompt prompt

    title: "Vantorel"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 390
    height: 460
    minimumWidth: 390
    maximumWidth: 390
    minimumHeight: 460
    maximumHeight: 460

    palette: colours
    WindowPalette {
        id: colours
        isDark: window.appearance.systemIsDark
        accent: window.appearance.systemAccentColor
        // A window copies the palette it is given; give it again after every change.
        onChanged: window.palette = colours
    }
    color: palette.window

    // The authentication prompt takes the focus while it asks (to unlock, or to reveal a key
    // of this panel): the panel stays for the answer and takes the focus back afterwards.
    onActiveChanged: {
        if (!active && !prompt.isShown)
            window.hide()
    }
    Connections {
        target: window.prompt
        function onChanged() {
            if (!window.prompt.isShown && window.visible)
                window.requestActivate()
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: window.hide()
    }

    // Components a Loader builds read this file's ids; on Qt 6.4 a bound component cannot
    // be built by a Loader, so the unbound reads are declared here rather than flagged.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        // A focus scope: the panel's search (or its unlock button) takes the keys.
        focus: true
        active: window.visible
        sourceComponent: OrrisgateMenu {
            app: window.app
            store: window.store
            authentication: window.authentication
            launchAtLogin: window.launchAtLogin
            settings: window.settings
            clipboard: window.clipboard
            appearance: window.appearance
        }
    }

    // A thin edge, since the panel has no frame of its own.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.withOpacity(palette.windowText, 0.18)
    }
    // qmllint enable unqualified
}
