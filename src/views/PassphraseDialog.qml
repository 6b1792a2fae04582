pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// Asks a backup's passphrase: twice to make a backup, once to open one. The fields go to
// the transfer as they are (the passphrase never becomes a script value). The dialog stays
// while the backup is sealed or opened, and a refused passphrase is asked again here.
ModalSheet {
    id: dialog

    required property VaultTransfer transfer
    // Making a backup: the passphrase is typed twice.
    property bool isNewPassphrase: false
    property url file
    property string title
    property string message
    property string actionText
    property string problem

    onOpened: {
        problem = ""
        field.forceActiveFocus()
    }
    onClosed: {
        field.clear()
        again.clear()
    }

    function submit() {
        if (dialog.transfer.isBusy)
            return
        problem = dialog.isNewPassphrase ? dialog.transfer.backup.backUpFrom(dialog.file, field, again)
                                         : dialog.transfer.restore.openBackupFrom(dialog.file, field)
        if (problem.length > 0)
            field.forceActiveFocus()
    }
    // A refused passphrase: the reason, and the field ready for another try.
    function refuse(reason) {
        problem = reason
        field.clear()
        field.forceActiveFocus()
    }

    width: Math.min(360, parent ? parent.width - 32 : 360)
    // Open while the backup is sealed or opened: Escape is taken below, never while busy.
    closePolicy: Popup.NoAutoClose

    FocusScope {
        anchors.fill: parent
        implicitHeight: content.implicitHeight
        focus: true
        Keys.onEscapePressed: {
            if (!dialog.transfer.isBusy)
                dialog.close()
        }

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10

            RowLayout {
                spacing: 12
                SymbolIcon {
                    symbol: "lock.shield.fill"
                    size: 32
                    color: palette.highlight
                }
                Label {
                    objectName: "passphraseTitle"
                    Layout.fillWidth: true
                    text: dialog.title
                    textFormat: Text.PlainText
                    font: Theme.headline
                    wrapMode: Text.Wrap
                }
            }
            Label {
                Layout.fillWidth: true
                text: dialog.message
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary(palette)
                wrapMode: Text.Wrap
            }
            Label {
                text: qsTr("Passphrase")
                textFormat: Text.PlainText
                font: Theme.caption
            }
            TextField {
                id: field
                objectName: "passphraseField"
                Layout.fillWidth: true
                enabled: !dialog.transfer.isBusy
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                Accessible.name: qsTr("Passphrase")
                onAccepted: dialog.isNewPassphrase ? again.forceActiveFocus() : dialog.submit()
            }
            Label {
                visible: dialog.isNewPassphrase
                text: qsTr("Passphrase again")
                textFormat: Text.PlainText
                font: Theme.caption
            }
            TextField {
                id: again
                objectName: "passphraseAgainField"
                Layout.fillWidth: true
                visible: dialog.isNewPassphrase
                enabled: !dialog.transfer.isBusy
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                Accessible.name: qsTr("Passphrase again")
                onAccepted: dialog.submit()
            }
            Label {
                objectName: "passphraseProblem"
                Layout.fillWidth: true
                visible: dialog.problem.length > 0 && !dialog.transfer.isBusy
                text: dialog.problem
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.destructive(palette)
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                visible: dialog.transfer.isBusy
                spacing: 8
                BusyIndicator {
                    implicitWidth: 20
                    implicitHeight: 20
                    running: dialog.transfer.isBusy
                }
                Label {
                    objectName: "busyText"
                    Layout.fillWidth: true
                    text: dialog.transfer.busyText
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary(palette)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8

                GlassButton {
                    objectName: "cancelButton"
                    Layout.fillWidth: true
                    text: qsTr("Cancel")
                    enabled: !dialog.transfer.isBusy
                    onClicked: dialog.close()
                }
                GlassButton {
                    objectName: "actionButton"
                    Layout.fillWidth: true
                    text: dialog.actionText
                    prominent: true
                    enabled: !dialog.transfer.isBusy
                    onClicked: dialog.submit()
                }
            }
        }
    }
}
