import QtQuick
import Vantorel
import QtQuick.Controls

// The settings window: the chosen tint and colour scheme, like the main window; not
// behind the app lock.
ApplicationWindow {
    id: window

    required property AuthenticationManager authentication
    required property LaunchAtLoginManager launchAtLogin
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property Appearance appearance
    required property VaultTransfer transfer

    title: qsTr("Vantorel Settings")
    // 560 x 500 as asked for; VantorelApp fits it to the screen (a scale of 2), where the
    // form scrolls.
    width: 560
    height: 500
    minimumWidth: 560
    maximumWidth: 560
    minimumHeight: 500
    maximumHeight: 500

    palette: colours
    WindowPalette {
        id: colours
        isDark: window.appearance.isDark
        accent: window.appearance.accentColor
        // A window copies the palette it is given; give it again after every change.
        onChanged: window.palette = colours
    }
    WindowMirroring {
        window: window
    }
    color: palette.window

    Shortcut {
        sequences: ["Ctrl+W", "Ctrl+F4"]
        onActivated: window.close()
    }

    SettingsView {
        objectName: "settingsView"
        anchors.fill: parent
        focus: true
        // Escape reaches here once no open choice list has taken it.
        Keys.onEscapePressed: window.close()
        settings: window.settings
        authentication: window.authentication
        launchAtLogin: window.launchAtLogin
        clipboard: window.clipboard
        appearance: window.appearance
        transfer: window.transfer
    }
}
