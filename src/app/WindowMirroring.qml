import QtQuick
import QtQuick.Controls

// Lays its window out right to left under a right-to-left locale or -reverse: Qt Quick
// mirrors anchors, rows and layouts only where LayoutMirroring says so, and a window's popups
// live in its overlay, outside its content item. An empty item in the window's content.
Item {
    required property Window window
    readonly property bool isMirrored: Application.layoutDirection === Qt.RightToLeft
                                       || Qt.locale().textDirection === Qt.RightToLeft

    Component.onCompleted: {
        for (const item of [window.contentItem, Overlay.overlay]) {
            item.LayoutMirroring.enabled = isMirrored
            item.LayoutMirroring.childrenInherit = true
        }
    }
}
