import QtQuick
import Vantorel
import Vantorel.Style

// A secret detail of the detail pane, kept as the licence key is: masked until the owner
// authenticates, copied through the clipboard that clears itself, and hidden again (the
// primary selection dropped) when hidden or when the row goes.
Item {
    id: row

    required property ClipboardActions clipboard
    required property AuthenticationManager authentication
    property string title
    property real titleWidth: 92
    property string value
    property bool isRevealed: false
    readonly property bool isCopied: feedback.isCopied

    function toggleReveal() {
        if (isRevealed)
            hide()
        else
            reveal.request()
    }
    function hide() {
        isRevealed = false
        clipboard.clearSelection()
    }
    function copy() {
        authentication.resetAutoLockTimer()
        clipboard.copy(value)
        feedback.copied()
    }
    Component.onDestruction: if (isRevealed) clipboard.clearSelection()

    implicitWidth: titleWidth + 28 + valueText.implicitWidth + 10 + actions.implicitWidth
    implicitHeight: Math.max(28, valueText.implicitHeight, actions.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: ViewPresentation.accessibleName(title, valueText.text)

    RevealAuthorization {
        id: reveal
        authentication: row.authentication
        // An empty value stays hidden, as an empty key does.
        onAuthorized: row.isRevealed = row.value.length > 0
    }

    CopyFeedback {
        id: feedback
        clipboard: row.clipboard
    }

    Item {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: row.titleWidth
        height: titleLabel.implicitHeight
        clip: true

        SymbolLabel {
            id: titleLabel
            anchors.left: parent.left
            symbol: "lock"
            text: row.title
            font: Qt.font({ pixelSize: Theme.subheadline.pixelSize, weight: Font.DemiBold })
            color: Theme.secondary(palette)
        }
    }

    TextEdit {
        id: valueText
        objectName: "secretValue"
        anchors.left: label.right
        anchors.leftMargin: 28
        anchors.right: actions.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: ViewPresentation.keyText(row.isRevealed, row.value, row.value.length > 0)
        textFormat: TextEdit.PlainText
        font.family: Theme.monospaceFamily
        font.pixelSize: Theme.body.pixelSize
        color: palette.windowText
        selectionColor: palette.highlight
        selectedTextColor: palette.highlightedText
        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
        readOnly: true
        selectByMouse: row.isRevealed
    }

    GlassContainer {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Row {
            spacing: 8

            GlassPillButton {
                objectName: "revealDetailButton"
                enabled: row.value.length > 0
                //: Button: shows the masked value, or masks it again.
                text: row.isRevealed ? qsTr("Hide") : qsTr("Reveal")
                symbol: row.isRevealed ? "eye.slash" : "eye"
                onClicked: row.toggleReveal()
            }
            GlassPillButton {
                objectName: "copyDetailButton"
                enabled: row.value.length > 0
                //: Button: copies the value to the clipboard; "Copied" for a moment afterwards.
                text: row.isCopied ? qsTr("Copied") : qsTr("Copy")
                symbol: row.isCopied ? "checkmark.circle.fill" : "doc.on.doc"
                onClicked: row.copy()
            }
        }
    }
}
