pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// The background behind the detail pane, the lock screen and the panel: the window
// colour, a diagonal wash of the accent, and a soft accent glow from the top-trailing corner.
Item {
    id: backdrop

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: backdrop.width; y2: backdrop.height
                GradientStop { position: 0.0; color: Theme.withOpacity(backdrop.palette.highlight, 0.1) }
                GradientStop { position: 0.5; color: Theme.withOpacity(backdrop.palette.windowText, 0.04) }
                GradientStop { position: 1.0; color: "transparent" }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            // Starts at radius 20 and ends at 480 around the top-trailing corner.
            fillGradient: RadialGradient {
                centerX: backdrop.width; centerY: 0
                focalX: backdrop.width; focalY: 0
                centerRadius: 480
                focalRadius: 20
                GradientStop { position: 0.0; color: Theme.withOpacity(backdrop.palette.highlight, 0.08) }
                GradientStop { position: 1.0; color: "transparent" }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
