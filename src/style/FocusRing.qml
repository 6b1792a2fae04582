import QtQuick

// The keyboard focus indicator of every focusable control: an accent outline just outside
// the control, shown while `shown` (a control's visualFocus: focus that came by keyboard).
Rectangle {
    id: ring

    property real cornerRadius: 8
    property bool shown: false

    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: palette.highlight
    visible: shown
    z: 10
}
