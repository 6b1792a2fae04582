import QtQuick
import Vantorel
import Vantorel.Style

// The tray panel's window, 390 x 460, in the desktop's colour scheme with the system accent
// (the panel takes neither preference of the settings). Where the app can place it by the
// tray icon (X11) it is a frameless popup that a click elsewhere hides; where it cannot
// (Wayland) it is a small titled window the desktop places. Escape hides either; each
// showing builds the panel afresh, so no key stays revealed.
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

    // Set by the tray before the first showing.
    property bool isPopup: true
    // An authentication prompt asked over the panel wears these colours too.
    readonly property bool followsDesktop: true

    //: The application's name; keep it unless your script writes it differently.
    title: isPopup ? qsTr("Vantorel") : qsTr("Vantorel Quick Access")
    flags: isPopup ? Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint : Qt.Window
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
    WindowMirroring {
        window: window
    }
    color: palette.window

    // The authentication prompt takes the focus while it asks (to unlock, or to reveal a key
    // of this panel): the panel stays for the answer and takes the focus back afterwards.
    onActiveChanged: {
        if (isPopup && !active && !prompt.isShown)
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
        sourceComponent: TrayPanel {
            app: window.app
            store: window.store
            authentication: window.authentication
            launchAtLogin: window.launchAtLogin
            settings: window.settings
            clipboard: window.clipboard
            appearance: window.appearance
        }
    }

    // A thin edge, since the popup has no frame of its own.
    Rectangle {
        visible: window.isPopup
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.withOpacity(palette.windowText, 0.18)
    }
    // qmllint enable unqualified
}
