import QtQuick
import Vantorel
import Vantorel.Style
import Qt5Compat.GraphicalEffects

// A record's icon: its custom picture when that loads, else its initials on an accent
// tile; both clipped to a rounded square with a faint outline.
Item {
    id: icon

    // The picture's address ("" for none) and the initials of the tile behind it.
    property string source
    property string initials
    property real size: 34

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "initialsTile"
        anchors.fill: parent
        radius: icon.size * 0.22
        visible: picture.status !== Image.Ready
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(icon.palette.highlight, 1.18) }
            GradientStop { position: 1.0; color: icon.palette.highlight }
        }

        Text {
            anchors.centerIn: parent
            text: icon.initials
            textFormat: Text.PlainText
            color: Theme.contentOn(icon.palette.highlight)
            font: Qt.font({ pixelSize: Math.max(1, icon.size * 0.34), weight: Font.Bold })
        }
    }

    Image {
        id: picture
        objectName: "iconImage"
        anchors.fill: parent
        source: icon.source
        cache: false
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: icon.size * 2
        sourceSize.height: icon.size * 2
        visible: status === Image.Ready
        // The software renderer has no shader effects: there the corners stay square.
        layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Software
        // qmllint disable unqualified
        layer.effect: OpacityMask {
            maskSource: roundedMask
        }
        // qmllint enable unqualified
    }

    // The clip shape of the picture; drawn only through the mask.
    Rectangle {
        id: roundedMask
        anchors.fill: parent
        radius: icon.size * 0.22
        visible: false
    }

    Rectangle {
        anchors.fill: parent
        radius: icon.size * 0.22
        color: "transparent"
        border.width: 1
        border.color: Theme.withOpacity(Theme.separator(palette), 0.28)
    }
}
