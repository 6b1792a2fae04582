import QtQuick
import Vantorel

// A record's tags as accent chips, in list order; nothing when there are none.
Row {
    id: tagRow

    property var tags: []

    spacing: Theme.spacing
    visible: tags.length > 0

    Repeater {
        model: tagRow.tags

        Rectangle {
            required property string modelData

            objectName: "tagChip"
            implicitWidth: chipText.implicitWidth + 16
            implicitHeight: chipText.implicitHeight + 6
            radius: height / 2
            color: Theme.withOpacity(palette.highlight, 0.14)

            Text {
                id: chipText
                anchors.centerIn: parent
                text: parent.modelData
                font: Qt.font({ pixelSize: Theme.caption.pixelSize, weight: Font.Medium })
                color: palette.windowText
            }
        }
    }
}
