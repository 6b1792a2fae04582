import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// The small mark of a list row whose renewal is within the reminder days: an alarm clock
// in the warning colour, named "Renews soon" by its tool tip and to assistive technology.
SymbolIcon {
    id: mark
    objectName: "renewsSoonMark"
    symbol: "alarm"
    size: 14
    color: Theme.warning(palette)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Renews soon")

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("Renews soon")
    ToolTip.delay: 600
}
