pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// The owner-authentication prompt, a window of its own: the reason, the authentication
// stack's messages (why the last try failed, too), a password field named for the account,
// the cancel title and OK. Escape cancels, Enter submits. While an answer is checked the
// dialog stays with its field disabled; a retry asks in the same dialog.
Window {
    id: dialog

    required property QmlAuthenticationPrompt prompt
    required property Appearance appearance
    // Set by the application: asked from the tray panel, which wears the desktop's colours.
    property bool followsDesktop: false

    //: The application's name; keep it unless your script writes it differently.
    title: qsTr("Vantorel")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    width: 380
    height: content.implicitHeight + 40
    minimumWidth: 380
    maximumWidth: 380
    color: palette.window

    palette: colours
    WindowPalette {
        id: colours
        isDark: dialog.followsDesktop ? dialog.appearance.systemIsDark : dialog.appearance.isDark
        accent: dialog.followsDesktop ? dialog.appearance.systemAccentColor : dialog.appearance.accentColor
        // A window copies the palette it is given; give it again after every change.
        onChanged: dialog.palette = colours
    }
    WindowMirroring {
        window: dialog
    }

    onVisibleChanged: {
        if (visible) {
            field.forceActiveFocus()
            requestActivate()
        } else {
            field.clear()
        }
    }
    // A new question (a retry after a mistyped password) takes the focus back to the field.
    Connections {
        target: dialog.prompt
        function onChanged() {
            if (dialog.prompt.isOpen && dialog.visible)
                field.forceActiveFocus()
        }
    }
    onClosing: (close) => {
        if (prompt.isShown)
            prompt.cancel()
    }

    function submit() {
        if (!dialog.prompt.isOpen)
            return
        // The text goes from the field to the prompt without becoming a script value.
        dialog.prompt.submitFrom(field)
    }

    // Escape cancels from wherever the focus is in the dialog.
    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: dialog.prompt.cancel()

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
                objectName: "reasonText"
                Layout.fillWidth: true
                text: dialog.prompt.reason
                textFormat: Text.PlainText
                font: Theme.headline
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: dialog.prompt.messages
            Label {
                required property string modelData
                objectName: "promptMessage"
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary(palette)
                wrapMode: Text.Wrap
            }
        }

        Label {
            id: fieldLabel
            objectName: "fieldLabel"
            text: dialog.prompt.fieldLabel
            textFormat: Text.PlainText
            font: Theme.caption
        }
        TextField {
            id: field
            objectName: "passwordField"
            Layout.fillWidth: true
            enabled: !dialog.prompt.isChecking
            echoMode: dialog.prompt.echoOff ? TextInput.Password : TextInput.Normal
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
            // Qt withholds a password field's name, so the label is its description too; a
            // screen reader started later is given the placeholder instead: the label, unseen.
            Accessible.name: fieldLabel.text
            Accessible.description: fieldLabel.text
            Accessible.passwordEdit: echoMode !== TextInput.Normal
            placeholderText: fieldLabel.text
            placeholderTextColor: "transparent"
            onAccepted: dialog.submit()
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Label {
                objectName: "checkingText"
                visible: dialog.prompt.isChecking
                text: qsTr("Checking\u2026")
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary(palette)
            }
            Button {
                objectName: "cancelButton"
                text: dialog.prompt.cancelTitle
                Accessible.name: text
                onClicked: dialog.prompt.cancel()
            }
            Button {
                objectName: "okButton"
                text: qsTr("OK")
                highlighted: true
                enabled: !dialog.prompt.isChecking
                Accessible.name: text
                onClicked: dialog.submit()
            }
        }
    }

    }
}
