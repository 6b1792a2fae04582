import QtQuick
import Vantorel
import Vantorel.Style

// What the main window shows while the vault is locked: one unlock button and why the last
// attempt failed. It prompts by itself only the first time it is shown after launch.
Item {
    id: view

    required property AuthenticationManager authentication

    // Off for a window opened minimised at login: the prompt waits until the window is opened.
    property bool promptsByItself: true

    // The main menu's choices that the window carries out.
    signal settingsRequested()
    signal quitRequested()

    GlassBackdrop {
        anchors.fill: parent
    }

    MainMenuButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.padding
        authentication: view.authentication
        onSettingsChosen: view.settingsRequested()
        onQuitChosen: view.quitRequested()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 92
            height: 92
            GlassSurface {
                anchors.fill: parent
                cornerRadius: 28
                tint: Theme.withOpacity(palette.highlight, 0.1)
                interactive: false
            }
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "lock.shield.fill"
                size: 54
                color: palette.highlight
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Vantorel Is Locked")
            textFormat: Text.PlainText
            font: Qt.font({ pixelSize: Theme.title2.pixelSize, weight: Font.Bold })
            color: palette.windowText
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Use your login password to access your saved keys.")
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.secondary(palette)
        }

        GlassButton {
            objectName: "unlockButton"
            focus: true
            anchors.horizontalCenter: parent.horizontalCenter
            prominent: true
            tint: palette.highlight
            //: Button: unlocks the vault (a verb); its label while the password is checked.
            text: view.authentication.isAuthenticating ? qsTr("Authenticating\u2026") : qsTr("Unlock")
            enabled: !view.authentication.isAuthenticating
            onClicked: view.authentication.authenticate()
        }

        Text {
            objectName: "errorText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.authentication.hasErrorMessage
            width: Math.min(implicitWidth, 420)
            text: view.authentication.errorMessage
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondary(palette)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Component.onCompleted: {
        if (promptsByItself)
            authentication.authenticateIfNeeded()
    }
}
