import QtQuick
import Vantorel.Style
import QtQuick.Layouts

// A titled, rounded group of form rows (FormRow), as in a grouped form.
ColumnLayout {
    id: section

    property string title
    // The group's fill and the title's colour: a sheet sets its rows on the base colour.
    property color fill: palette.base
    property color titleColor: Theme.secondary(palette)
    default property alias rows: group.data

    Layout.fillWidth: true
    spacing: 6

    Text {
        Layout.leftMargin: 6
        text: section.title
        textFormat: Text.PlainText
        font: Theme.headline
        color: section.titleColor
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: group.implicitHeight
        radius: 10
        color: section.fill
        border.width: 1
        border.color: Theme.withOpacity(section.palette.windowText, 0.08)

        ColumnLayout {
            id: group
            width: parent.width
            spacing: 0
        }
    }
}
