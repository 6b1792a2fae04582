import QtQuick
import Vantorel
import QtQuick.Controls
import QtQuick.Layouts

// The owner-authentication prompt: the reason, the authentication stack's messages, a
// password field, the cancel title and OK. Escape cancels, Enter submits, and the typed
// text is wiped once it is handed on.
Window {
    id: dialog

    required property QmlAuthenticationPrompt prompt
    // The asking window's colours.
    property Palette colours
    onColoursChanged: if (colours) palette = colours
    Connections {
        target: dialog.colours
        function onChanged() { dialog.palette = dialog.colours }
    }

    title: "Vantorel"
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    width: 380
    height: content.implicitHeight + 40
    minimumWidth: 380
    maximumWidth: 380
    visible: prompt.isOpen
    color: palette.window

    // Centred on the window that asks, or on the screen.
    function centre() {
        const parentWindow = dialog.transientParent
        if (parentWindow && parentWindow.visible) {
            x = parentWindow.x + (parentWindow.width - width) / 2
            y = parentWindow.y + (parentWindow.height - height) / 3
        } else {
            x = (Screen.width - width) / 2
            y = (Screen.height - height) / 3
        }
    }

    onVisibleChanged: {
        if (visible) {
            centre()
            field.text = ""
            field.forceActiveFocus()
            requestActivate()
        } else {
            field.clear()
        }
    }
    onClosing: (close) => {
        if (prompt.isOpen)
            prompt.cancel()
    }

    function submit() {
        const text = field.text
        field.clear()
        dialog.prompt.submit(text)
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            spacing: 12
            SymbolIcon {
                symbol: "lock.shield.fill"
                size: 36
                color: palette.highlight
            }
            Label {
                Layout.fillWidth: true
                text: dialog.prompt.reason
                font: Theme.headline
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: dialog.prompt.messages
            Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                font: Theme.caption
                color: Theme.secondary(palette)
                wrapMode: Text.Wrap
            }
        }

        TextField {
            id: field
            objectName: "passwordField"
            Layout.fillWidth: true
            placeholderText: dialog.prompt.prompt.trim().replace(/:$/, "")
            echoMode: dialog.prompt.echoOff ? TextInput.Password : TextInput.Normal
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: dialog.submit()
            Keys.onEscapePressed: dialog.prompt.cancel()
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "cancelButton"
                text: dialog.prompt.cancelTitle.length > 0 ? dialog.prompt.cancelTitle : "Cancel"
                onClicked: dialog.prompt.cancel()
            }
            Button {
                objectName: "okButton"
                text: "OK"
                highlighted: true
                onClicked: dialog.submit()
            }
        }
    }
}
