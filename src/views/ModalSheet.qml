import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// The frame of every modal sheet over a window: centred, the window dimmed behind it,
// rounded in the window's colour. Escape closes it. A sheet closed any way but through
// closeChosen() (Escape, a Cancel button) reports dismissed().
Popup {
    id: sheet

    // Whether the last close came through closeChosen().
    property bool chosen: false
    signal dismissed()

    function closeChosen() {
        chosen = true
        close()
    }

    onAboutToShow: chosen = false
    onClosed: {
        if (!chosen)
            dismissed()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    background: Rectangle {
        radius: 12
        color: sheet.palette.window
        border.width: 1
        border.color: Theme.withOpacity(sheet.palette.windowText, 0.12)
    }
}
