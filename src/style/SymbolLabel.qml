import QtQuick

// A symbol followed by a text, as a button's or a section's label.
Row {
    id: label

    property string symbol
    property string text
    property font font: Theme.body
    property color color: palette.windowText

    spacing: 5

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.symbol.length > 0
        symbol: label.symbol
        size: label.font.pixelSize + 2
        color: label.color
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        textFormat: Text.PlainText
        font: label.font
        color: label.color
        maximumLineCount: 1
    }
}
