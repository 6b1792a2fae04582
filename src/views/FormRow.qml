import QtQuick
import Vantorel.Style
import QtQuick.Layouts

// One row of a FormSection: the field's title, then its control; a hairline above all rows
// but the first (`separated: false`). The title takes a column of its own, or with
// `titleFills` all the room the control leaves, which puts the control at the trailing end.
Item {
    id: row

    property string title
    property bool separated: true
    property bool titleFills: false
    property real minimumHeight: 40
    property real verticalPadding: 7
    property alias spacing: rowLayout.spacing
    default property alias content: rowLayout.data

    Layout.fillWidth: true
    implicitHeight: Math.max(minimumHeight, rowLayout.implicitHeight + 2 * verticalPadding)

    Rectangle {
        visible: row.separated
        x: 12
        width: parent.width - 24
        height: 1
        color: Theme.withOpacity(row.palette.windowText, 0.08)
    }
    RowLayout {
        id: rowLayout
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Text {
            visible: row.title.length > 0
            Layout.fillWidth: row.titleFills
            // A column of 190, wider for a longer title (as other languages give), up to half the row.
            Layout.preferredWidth: row.titleFills ? -1 : Math.max(190, Math.min(implicitWidth, row.width / 2))
            text: row.title
            textFormat: Text.PlainText
            font: Theme.body
            color: row.palette.windowText
            // A title longer than its room, as other languages give, wraps onto a second line.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
