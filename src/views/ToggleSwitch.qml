import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// A switch with a capsule track in the accent colour when on; `small` is the compact
// size of the tray panel. A label, when given, follows the track and wraps onto two lines
// rather than crowd its neighbours.
Switch {
    id: control

    property bool small: false

    spacing: 6
    padding: 0
    font: small ? Theme.caption : Theme.body
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Keys.onReturnPressed: {
        toggle()
        toggled()
    }

    indicator: Rectangle {
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: control.small ? 28 : 36
        implicitHeight: control.small ? 16 : 20
        radius: height / 2
        color: control.checked ? palette.highlight : Theme.withOpacity(palette.windowText, 0.16)
        border.width: 1
        border.color: Theme.withOpacity(palette.windowText, 0.1)
        opacity: control.enabled ? 1 : 0.5

        FocusRing {
            shown: control.visualFocus
            cornerRadius: parent.radius
        }

        Rectangle {
            // On toward the end of the line: the right, or the left when mirrored.
            x: control.checked !== control.mirrored ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"
        }
    }

    contentItem: Text {
        readonly property real indicatorRoom: control.text.length > 0 ? control.indicator.width + control.spacing
                                                                       : control.indicator.width
        leftPadding: control.mirrored ? 0 : indicatorRoom
        rightPadding: control.mirrored ? indicatorRoom : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: palette.windowText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
}
