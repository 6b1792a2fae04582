import QtQuick
import Vantorel

// The launch-at-login switch. It always shows what the manager says, so a refused
// registration springs back to the stored state (the manager gives the reason).
ToggleSwitch {
    id: control

    required property LaunchAtLoginManager launchAtLogin

    objectName: "launchAtLoginSwitch"
    checked: launchAtLogin.isEnabled
    onToggled: {
        launchAtLogin.setEnabled(checked)
        checked = Qt.binding(() => control.launchAtLogin.isEnabled)
    }
}
