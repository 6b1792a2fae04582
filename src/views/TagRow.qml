import QtQuick
import Vantorel
import Vantorel.Style

// A record's tags as accent chips, in list order, wrapping onto further lines when they do
// not fit; nothing when there are none. A tag longer than the line is elided.
Flow {
    id: tagRow

    property var tags: []

    spacing: Theme.spacing
    visible: tags.length > 0

    Repeater {
        model: tagRow.tags

        Rectangle {
            required property string modelData

            objectName: "tagChip"
            implicitWidth: Math.min(chipText.implicitWidth + 16, Math.max(40, parent ? parent.width : 0))
            implicitHeight: chipText.implicitHeight + 6
            width: implicitWidth
            height: implicitHeight
            radius: height / 2
            color: Theme.withOpacity(palette.highlight, 0.14)

            Text {
                id: chipText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 16)
                text: parent.modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Qt.font({ pixelSize: Theme.caption.pixelSize, weight: Font.Medium })
                color: palette.windowText
            }
        }
    }
}
