pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import QtQuick.Controls
import QtQuick.Layouts

// What an opened backup holds and how it comes in: merged with the vault (the default,
// nothing is lost) or in place of it (confirmed again before). Escape cancels.
Popup {
    id: dialog

    required property VaultTransfer transfer

    signal mergeChosen()
    signal replaceChosen()
    signal cancelled()

    onOpened: mergeButton.forceActiveFocus()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, parent ? parent.width - 32 : 380)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    background: Rectangle {
        radius: 12
        color: palette.window
        border.width: 1
        border.color: Theme.withOpacity(palette.windowText, 0.12)
    }

    // Escape and Cancel alike; a choice closes first, so it is not taken for a cancel.
    property bool chosen: false
    onAboutToShow: chosen = false
    onClosed: {
        if (!chosen)
            cancelled()
    }
    function choose(replace) {
        chosen = true
        close()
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
            text: "Restore from Backup"
            font: Qt.font({ pixelSize: Theme.body.pixelSize, weight: Font.Bold })
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "backupSummary"
            Layout.fillWidth: true
            text: dialog.transfer.backupSummary
            font: Theme.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "restoreChoiceText"
            Layout.fillWidth: true
            text: dialog.transfer.restoreChoiceText
            font: Theme.caption
            color: Theme.secondary(palette)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 8

            LiquidGlassButton {
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: "Cancel"
                onClicked: dialog.close()
            }
            LiquidGlassButton {
                objectName: "replaceButton"
                Layout.fillWidth: true
                text: "Replace…"
                palette.buttonText: "#ff3b30"
                onClicked: dialog.choose(true)
            }
            LiquidGlassButton {
                id: mergeButton
                objectName: "mergeButton"
                Layout.fillWidth: true
                text: "Merge"
                prominent: true
                onClicked: dialog.choose(false)
            }
        }
    }
}
