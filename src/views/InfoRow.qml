import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// A labelled value of the detail pane. With a value to copy, a click anywhere on the row
// copies it (the value lights up under the pointer); otherwise the value is plain
// selectable text, "Not saved" when empty, which a hint may follow ("in 5 days").
Item {
    id: row

    required property ClipboardActions clipboard
    property string title
    // Room for the title; a longer one is cut at the value.
    property real titleWidth: 92
    // What the title needs, its symbol included, for a column that fits every row's title.
    readonly property real titleImplicitWidth: titleLabel.implicitWidth
    property string value
    property string icon
    property string copyValue
    // Beside a plain value, in the secondary colour unless given another.
    property string hint
    property color hintColor: Theme.secondary(palette)
    readonly property bool isCopyable: copyValue.length > 0
    readonly property bool isValueHovered: valueHover.hovered

    signal copied()

    function copy() {
        if (!isCopyable)
            return
        clipboard.copy(copyValue)
        copied()
    }

    implicitWidth: titleWidth + 28 + Math.max(copyForm.implicitWidth, plainForm.implicitWidth)
    implicitHeight: Math.max(28, valueArea.height)

    // A row that copies is reached by Tab and copies with Space or Return.
    activeFocusOnTab: isCopyable
    Keys.onSpacePressed: copy()
    Keys.onReturnPressed: copy()
    Accessible.role: isCopyable ? Accessible.Button : Accessible.StaticText
    Accessible.name: isCopyable ? ViewPresentation.copyToolTip(title)
                                : ViewPresentation.accessibleName(title, ViewPresentation.plainValue(value), hint)

    FocusRing {
        cornerRadius: 6
        shown: row.activeFocus
    }

    TapHandler {
        enabled: row.isCopyable
        onTapped: row.copy()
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
            symbol: row.icon
            text: row.title
            font: Qt.font({ pixelSize: Theme.subheadline.pixelSize, weight: Font.DemiBold })
            color: Theme.secondary(palette)
        }
    }

    Item {
        id: valueArea
        anchors.left: label.right
        anchors.leftMargin: 28
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(24, row.isCopyable ? copyForm.height : plainForm.height)

        Text {
            id: copyForm
            objectName: "copyValue"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: row.isCopyable
            // As wide as the text on one line, at most the row: the hover follows the text.
            width: Math.min(oneLine.advanceWidth + 1, valueArea.width)
            height: Math.max(24, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            text: row.value
            textFormat: Text.PlainText
            font: Theme.body
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: row.isValueHovered ? palette.highlight : palette.windowText
            opacity: row.isValueHovered ? 0.82 : 1

            TextMetrics {
                id: oneLine
                font: copyForm.font
                text: copyForm.text
            }

            Behavior on color { ColorAnimation { duration: 140; easing.type: Easing.OutQuad } }
            Behavior on opacity { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

            HoverHandler {
                id: valueHover
                enabled: row.isCopyable
            }
            ToolTip.visible: row.isValueHovered
            ToolTip.text: ViewPresentation.copyToolTip(row.title)
            ToolTip.delay: 600
        }

        TextEdit {
            id: plainForm
            objectName: "plainValue"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.isCopyable
            // With a hint, as wide as the value on one line, so the hint follows it.
            width: row.hint.length > 0
                   ? Math.min(plainLine.advanceWidth + 2, valueArea.width - hintText.implicitWidth - 10)
                   : valueArea.width
            text: ViewPresentation.plainValue(row.value)
            textFormat: TextEdit.PlainText
            font: Theme.body
            color: palette.windowText
            selectionColor: palette.highlight
            selectedTextColor: palette.highlightedText
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            readOnly: true
            selectByMouse: true

            TextMetrics {
                id: plainLine
                font: plainForm.font
                text: plainForm.text
            }
        }

        Text {
            id: hintText
            objectName: "hintText"
            anchors.left: plainForm.right
            anchors.leftMargin: 10
            anchors.verticalCenter: plainForm.verticalCenter
            visible: !row.isCopyable && row.hint.length > 0
            text: row.hint
            textFormat: Text.PlainText
            font: Theme.subheadline
            color: row.hintColor
        }
    }
}
