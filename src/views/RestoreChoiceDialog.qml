pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// What an opened backup holds and how it comes in: merged with the vault (the default,
// nothing is lost) or in place of it (confirmed again before). Escape cancels.
ModalSheet {
    id: dialog

    required property RestoreFlow transfer

    // Reported after the dialog closed; closed without a choice, it reports dismissed().
    signal mergeChosen()
    signal replaceChosen()

    onOpened: mergeButton.forceActiveFocus()

    width: Math.min(380, parent ? parent.width - 32 : 380)

    function choose(replace) {
        closeChosen()
        if (replace)
            replaceChosen()
        else
            mergeChosen()
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            symbol: "clock.arrow.circlepath"
            size: 36
            color: palette.highlight
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Restore from Backup")
            textFormat: Text.PlainText
            font: Qt.font({ pixelSize: Theme.body.pixelSize, weight: Font.Bold })
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "backupSummary"
            Layout.fillWidth: true
            text: dialog.transfer.backupSummary
            textFormat: Text.PlainText
            font: Theme.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "restoreChoiceText"
            Layout.fillWidth: true
            text: dialog.transfer.restoreChoiceText
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondary(palette)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 8

            GlassButton {
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            GlassButton {
                objectName: "replaceButton"
                Layout.fillWidth: true
                //: Restore: replaces every saved license by the backup's.
                text: qsTr("Replace…")
                palette.buttonText: Theme.destructive(dialog.palette)
                onClicked: dialog.choose(true)
            }
            GlassButton {
                id: mergeButton
                objectName: "mergeButton"
                Layout.fillWidth: true
                //: Restore: adds the backup's licenses to the ones already saved.
                text: qsTr("Merge")
                prominent: true
                onClicked: dialog.choose(false)
            }
        }
    }
}
