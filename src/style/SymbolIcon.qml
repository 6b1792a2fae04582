import QtQuick
import Vantorel.Style

// A symbol by name, drawn from the icon font through the one symbol table.
Text {
    property string symbol
    property real size: 16

    text: Symbols.glyph(symbol)
    textFormat: Text.PlainText
    font.family: Symbols.fontFamily
    font.pixelSize: size
    color: palette.windowText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
