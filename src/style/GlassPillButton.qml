import QtQuick
import QtQuick.Templates as T

// A capsule glass button: 14-point semibold label on one line at its full width, 16
// points each side, 36 high; shrinks to 97 % while pressed.
T.Button {
    id: control

    property string symbol
    property color labelColor: palette.windowText

    implicitWidth: implicitContentWidth + 32
    implicitHeight: 36
    scale: pressed ? 0.97 : 1
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        SymbolLabel {
            anchors.centerIn: parent
            symbol: control.symbol
            text: control.text
            font: Qt.font({ pixelSize: 14, weight: Font.DemiBold })
            color: control.labelColor
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.material(control.palette)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.hovered ? Theme.withOpacity(control.palette.windowText, 0.05) : "transparent"
            border.width: 1
            border.color: Theme.outline
        }
        FocusRing {
            shown: control.visualFocus
            cornerRadius: height / 2
        }
    }
}
