pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// A modal alert over the window: a title, a message, the cancel button and at most one
// action button. Either button closes it; Escape cancels. The default button (the action,
// unless it destroys something, else the cancel button) is drawn prominent and has the
// focus, so Return chooses it.
ModalSheet {
    id: alert

    property string title
    property string message
    property string cancelText: qsTr("OK")
    // No action button when empty.
    property string actionText
    property bool isDestructive: false

    // Reported after the alert closed; closed without it (the cancel button, Escape), the
    // alert reports dismissed().
    signal actionChosen()

    readonly property bool actionIsDefault: actionText.length > 0 && !isDestructive
    readonly property Item defaultButton: actionIsDefault ? actionButton : cancelButton

    onOpened: defaultButton.forceActiveFocus()

    width: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            symbol: "key.fill"
            size: 36
            color: palette.highlight
        }
        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: alert.title
            textFormat: Text.PlainText
            font: Qt.font({ pixelSize: Theme.body.pixelSize, weight: Font.Bold })
            color: palette.windowText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "alertMessage"
            Layout.fillWidth: true
            text: alert.message
            textFormat: Text.PlainText
            font: Theme.caption
            color: palette.windowText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 8

            GlassButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: alert.cancelText
                prominent: !alert.actionIsDefault
                tint: palette.highlight
                onClicked: alert.close()
            }
            GlassButton {
                id: actionButton
                objectName: "actionButton"
                Layout.fillWidth: true
                visible: alert.actionText.length > 0
                text: alert.actionText
                prominent: alert.actionIsDefault
                tint: palette.highlight
                palette.buttonText: alert.isDestructive ? Theme.destructive(alert.palette) : alert.palette.buttonText
                onClicked: {
                    alert.closeChosen()
                    alert.actionChosen()
                }
            }
        }
    }
}
