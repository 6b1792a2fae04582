import QtQuick
import Vantorel

// The keyboard focus indicator of every focusable control: an accent outline just outside
// the control, shown while the focus came by keyboard (or, for `shown`, whenever asked).
Rectangle {
    id: ring

    property Item control: parent
    property real cornerRadius: 8
    property bool shown: control ? (control.visualFocus === undefined ? control.activeFocus : control.visualFocus) : false

    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: palette.highlight
    visible: shown
    z: 10
}
