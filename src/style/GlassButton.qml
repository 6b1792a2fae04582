import QtQuick
import QtQuick.Templates as T

// The button style chooser's fallback: bordered prominent (filled with the tint) or bordered.
T.Button {
    id: control

    property bool prominent: false
    property color tint: palette.highlight

    implicitWidth: Math.max(88, implicitContentWidth + 28)
    implicitHeight: 30
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: Qt.font({ pixelSize: 13, weight: Font.Medium })
        color: control.prominent ? Theme.contentOn(control.tint) : control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        FocusRing {
            shown: control.visualFocus
            cornerRadius: 7
        }
        radius: 7
        color: control.prominent ? (control.pressed ? Qt.darker(control.tint, 1.15) : control.tint)
                                 : (control.pressed ? Qt.darker(control.palette.button, 1.1) : control.palette.button)
        border.width: control.prominent ? 0 : 1
        border.color: Theme.withOpacity(control.palette.windowText, 0.15)
    }
}
