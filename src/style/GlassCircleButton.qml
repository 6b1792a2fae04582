import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// A round glass icon button of `size` points holding one symbol.
T.Button {
    id: control

    property string symbol
    property real size: 38
    property real symbolSize: 17
    property color symbolColor: palette.windowText
    property string toolTip

    implicitWidth: size
    implicitHeight: size
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: toolTip.length > 0 ? toolTip : text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 600

    contentItem: SymbolIcon {
        symbol: control.symbol
        size: control.symbolSize
        color: control.symbolColor
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.material(control.palette)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: control.pressed ? Theme.withOpacity(control.palette.windowText, 0.1)
                                   : control.hovered ? Theme.withOpacity(control.palette.windowText, 0.05) : "transparent"
            border.width: 1
            border.color: Theme.outline
        }
        FocusRing {
            shown: control.visualFocus
            cornerRadius: width / 2
        }
    }
}
