import QtQuick

// A glass surface behind a view, in the fallback rendering: the thin material filled into
// a rounded rectangle, and a white outline at 0.14 over it. Place it first in the view,
// filling it. `tint` and `interactive` belong to the glass rendering and draw nothing here.
Item {
    id: surface

    property real cornerRadius: 18
    property color tint: Theme.withOpacity(palette.highlight, 0.08)
    property bool interactive: false

    Rectangle {
        anchors.fill: parent
        radius: surface.cornerRadius
        color: Theme.material(palette)
    }
    Rectangle {
        anchors.fill: parent
        z: 1
        radius: surface.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.outline
    }
}
