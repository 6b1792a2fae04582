import QtQuick
import QtQuick.Controls
import Vantorel

// The main window: the lock screen while the vault is locked, the vault once unlocked
// (nothing of the vault stays in the item tree while locked), or the panel's content for
// screenshots. Tinted with the chosen accent, in the chosen colour scheme.
ApplicationWindow {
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
    minimumWidth: app.isMenuScreenshot ? 390 : 980
    minimumHeight: app.isMenuScreenshot ? 460 : 640
    width: minimumWidth
    height: minimumHeight

    palette: colours
    WindowPalette {
        id: colours
        isDark: window.appearance.isDark
        accent: window.appearance.accentColor
        // A window copies the palette it is given; give it again after every change.
        onChanged: window.palette = colours
    }
    color: palette.window

    Shortcut {
        sequence: "Ctrl+N"
        context: Qt.ApplicationShortcut
        onActivated: window.store.beginAdd()
    }
    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: window.app.showSettings()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: window.app.isMenuScreenshot ? menuContent
                         : window.authentication.isUnlocked ? vaultContent : lockContent
    }

    Component {
        id: lockContent
        AppLockView {
            authentication: window.authentication
        }
    }
    Component {
        id: vaultContent
        ContentView {
            store: window.store
            authentication: window.authentication
            settings: window.settings
            clipboard: window.clipboard
        }
    }
    Component {
        id: menuContent
        OrrisgateMenu {
            app: window.app
            store: window.store
            authentication: window.authentication
            launchAtLogin: window.launchAtLogin
            settings: window.settings
            clipboard: window.clipboard
            appearance: window.appearance
        }
    }

    AuthenticationDialog {
        prompt: window.prompt
        colours: colours
    }
}
