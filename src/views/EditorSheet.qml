import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// The add/edit sheet: a modal 620 x 650 panel over the window holding a fresh editor,
// shown while the store says so. Closing it by any means (Escape, the editor's own
// buttons, the store) clears the store's flag and nothing else; Escape and Cancel on a
// draft with unsaved changes ask first.
Popup {
    id: sheet

    required property LicenseStore store
    required property DraftGuard drafts
    readonly property bool isShowingEditor: store.isShowingEditor

    readonly property real sheetHeight: 650
    readonly property real windowMargin: 12

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 620
    // Never past the window's edges, should the window not have grown to hold it.
    height: parent ? Math.min(sheetHeight, parent.height - 2 * windowMargin) : sheetHeight
    padding: 0
    modal: true
    focus: true
    // Escape reaches the editor, which asks before dropping changes.
    closePolicy: Popup.NoAutoClose

    function requestClose() {
        if (drafts.hasUnsavedChanges)
            discardAlert.open()
        else
            close()
    }

    function follow() {
        if (isShowingEditor)
            open()
        else
            close()
    }
    onIsShowingEditorChanged: follow()
    Component.onCompleted: follow()

    onAboutToShow: {
        // Like a sheet, the window grows to hold it.
        const host = parent ? parent.Window.window : null
        const wanted = Math.min(sheetHeight + 2 * windowMargin, Screen.desktopAvailableHeight)
        if (host && host.height < wanted)
            host.height = wanted
        editor.active = true
    }
    onClosed: {
        editor.active = false
        if (store.isShowingEditor)
            store.isShowingEditor = false
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    background: Rectangle {
        radius: 12
        color: palette.window
        border.width: 1
        border.color: Theme.withOpacity(palette.windowText, 0.12)
    }

    // Components a Loader builds read this file's ids; on Qt 6.4 a bound component cannot
    // be built by a Loader, so the unbound reads are declared here rather than flagged.
    // qmllint disable unqualified
    // A fresh editor each time the sheet opens.
    Loader {
        id: editor
        objectName: "editorLoader"
        anchors.fill: parent
        active: false
        sourceComponent: EditorView {
            store: sheet.store
            onCloseRequested: sheet.requestClose()
        }
    }

    MessageAlert {
        id: discardAlert
        objectName: "discardAlert"
        title: qsTr("Discard changes?")
        message: qsTr("The changes you made to this license will be lost.")
        cancelText: qsTr("Keep Editing")
        //: Button: throws the unsaved changes away.
        actionText: qsTr("Discard")
        isDestructive: true
        onActionChosen: sheet.close()
    }
    // qmllint enable unqualified
}
