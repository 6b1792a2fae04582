pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects

// The add/edit sheet over the store's draft. Every control writes the draft on each edit
// and reads it back through its binding; the sheet's rules are decided by LicenseEditor.
Item {
    id: view

    required property LicenseStore store

    // Cancel and Escape: the sheet decides whether to ask first.
    signal closeRequested()
    Keys.onEscapePressed: closeRequested()

    implicitWidth: 620
    implicitHeight: 650

    LicenseEditor {
        id: editor
        store: view.store
    }

    // The keyboard's way to Save, as for a sheet's default button.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter", "Ctrl+S"]
        // The sheet is a popup of the main window: a window shortcut would not reach it.
        context: Qt.ApplicationShortcut
        enabled: view.visible && editor.canSave
        onActivated: editor.save()
    }

    // A standard button with a symbol before its text.
    component SymbolButton: GlassButton {
        id: button

        property string symbol
        property color labelColor: palette.buttonText

        implicitWidth: Math.max(88, implicitContentWidth + 28)
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            SymbolLabel {
                anchors.centerIn: parent
                symbol: button.symbol
                text: button.text
                font: Qt.font({ pixelSize: 13, weight: Font.Medium })
                color: button.labelColor
            }
        }
    }

    // One detail of the draft: its name, its value (masked when secret) and its actions.
    component DetailRow: FormRow {
        id: detailRow
        objectName: "detailRow" + index
        // Alt+Up or Alt+Down in one of the row's fields.
        signal moveRequested(int to, bool onValue)
        required property int index
        required property LicenseEditor draftEditor
        readonly property var detail: draftEditor.details[index] ?? { name: "", value: "", secret: false }
        property alias nameField: nameField
        property alias valueField: valueField
        separated: index > 0

        function takeFocus(onValue) {
            (onValue ? valueField : nameField).forceActiveFocus()
        }
        spacing: 8

        TextField {
            id: nameField
            objectName: "detailNameField"
            Accessible.name: qsTr("Detail name")
            Layout.preferredWidth: 170
            //: Placeholder of an extra field's name, such as "Seats".
            placeholderText: qsTr("Name")
            text: detailRow.detail.name
            onTextEdited: detailRow.draftEditor.setDetailName(detailRow.index, text)
            Keys.onUpPressed: (event) => detailRow.moveByKey(event, -1, false)
            Keys.onDownPressed: (event) => detailRow.moveByKey(event, 1, false)
        }
        TextField {
            id: valueField
            objectName: "detailValueField"
            Accessible.name: detailRow.detail.name.length > 0 ? detailRow.detail.name : qsTr("Detail value")
            Layout.fillWidth: true
            //: Placeholder of an extra field's value.
            placeholderText: qsTr("Value")
            // A secret one is masked as the licence key is.
            echoMode: detailRow.detail.secret ? TextInput.Password : TextInput.Normal
            passwordMaskDelay: 0
            inputMethodHints: detailRow.detail.secret
                              ? Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                              : Qt.ImhNone
            text: detailRow.detail.value
            onTextEdited: detailRow.draftEditor.setDetailValue(detailRow.index, text)
            Keys.onUpPressed: (event) => detailRow.moveByKey(event, -1, true)
            Keys.onDownPressed: (event) => detailRow.moveByKey(event, 1, true)
        }
        GlassCircleButton {
            objectName: "detailSecretButton"
            size: 28
            symbolSize: 15
            symbol: detailRow.detail.secret ? "lock" : "lock.open"
            //: Tool tip of the lock beside an extra field: whether its value is masked.
            toolTip: detailRow.detail.secret ? qsTr("Secret: shown masked") : qsTr("Mark as secret")
            Accessible.checkable: true
            Accessible.checked: detailRow.detail.secret
            onClicked: detailRow.draftEditor.setDetailSecret(detailRow.index, !detailRow.detail.secret)
        }
        GlassCircleButton {
            objectName: "detailUpButton"
            size: 28
            symbolSize: 17
            symbol: "chevron.up"
            toolTip: qsTr("Move up (Alt+Up)")
            enabled: detailRow.index > 0
            onClicked: detailRow.draftEditor.moveDetail(detailRow.index, detailRow.index - 1)
        }
        GlassCircleButton {
            objectName: "detailDownButton"
            size: 28
            symbolSize: 17
            symbol: "chevron.down"
            toolTip: qsTr("Move down (Alt+Down)")
            enabled: detailRow.index < detailRow.draftEditor.detailCount - 1
            onClicked: detailRow.draftEditor.moveDetail(detailRow.index, detailRow.index + 1)
        }
        GlassCircleButton {
            objectName: "detailRemoveButton"
            size: 28
            symbolSize: 15
            symbol: "xmark"
            symbolColor: Theme.destructive(palette)
            toolTip: qsTr("Remove detail")
            onClicked: detailRow.draftEditor.removeDetail(detailRow.index)
        }

        function moveByKey(event, step, onValue) {
            if (!(event.modifiers & Qt.AltModifier)) {
                event.accepted = false
                return
            }
            moveRequested(index + step, onValue)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.padding
            spacing: Theme.spacing

            Text {
                objectName: "titleText"
                text: editor.title
                textFormat: Text.PlainText
                font: Qt.font({ pixelSize: Theme.title2.pixelSize, weight: Font.Bold })
                color: palette.windowText
            }
            Item {
                Layout.fillWidth: true
            }
            GlassButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: view.closeRequested()
            }
            SymbolButton {
                objectName: "saveButton"
                prominent: true
                tint: palette.highlight
                symbol: "checkmark"
                text: qsTr("Save")
                // White, unless the accent is too light to carry it.
                labelColor: palette.highlightedText
                enabled: editor.canSave
                onClicked: editor.save()
            }
        }

        ScrollView {
            id: form
            objectName: "form"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                x: Theme.padding
                width: form.availableWidth - 2 * Theme.padding
                spacing: 18

                FormSection {
                    //: Editor section: the license's app icon.
                    title: qsTr("Icon")

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        Layout.topMargin: 4 + 12
                        Layout.bottomMargin: 4 + 12
                        spacing: 14

                        Item {
                            id: preview
                            objectName: "iconPreview"
                            implicitWidth: 64
                            implicitHeight: 64

                            Item {
                                anchors.fill: parent
                                // The software renderer has no shader effects: there the corners stay square.
                                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                                layer.effect: OpacityMask {
                                    maskSource: Rectangle {
                                        width: 64
                                        height: 64
                                        radius: 16
                                    }
                                }

                                Rectangle {
                                    objectName: "defaultIconTile"
                                    anchors.fill: parent
                                    visible: previewImage.status !== Image.Ready
                                    radius: 16
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: Qt.lighter(view.palette.highlight, 1.18) }
                                        GradientStop { position: 1; color: view.palette.highlight }
                                    }

                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        symbol: "app.dashed"
                                        size: 30
                                        font.weight: Font.DemiBold
                                        // White, unless the accent is too light to carry it.
                                        color: palette.highlightedText
                                    }
                                }
                                Image {
                                    id: previewImage
                                    objectName: "iconPreviewImage"
                                    anchors.fill: parent
                                    visible: status === Image.Ready
                                    source: editor.previewSource
                                    sourceSize.width: 128
                                    sourceSize.height: 128
                                    fillMode: Image.PreserveAspectCrop
                                    cache: false
                                    smooth: true
                                    mipmap: true
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 16
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.withOpacity(Theme.separator(palette), Theme.separator(palette).a * 0.28)
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            RowLayout {
                                spacing: Theme.spacing

                                SymbolButton {
                                    objectName: "chooseIconButton"
                                    symbol: "photo"
                                    text: qsTr("Choose Icon")
                                    onClicked: iconDialog.open()
                                }
                                SymbolButton {
                                    objectName: "removeIconButton"
                                    symbol: "xmark"
                                    //: Button: removes the license's icon.
                                    text: qsTr("Remove")
                                    labelColor: Theme.destructive(palette)
                                    enabled: editor.hasPreview
                                    onClicked: editor.removeIcon()
                                }
                            }
                            Text {
                                objectName: "iconStatusText"
                                Layout.fillWidth: true
                                text: editor.iconStatus
                                textFormat: Text.PlainText
                                font: Theme.caption
                                color: Theme.secondary(palette)
                                elide: Text.ElideMiddle
                            }
                        }
                    }
                }

                FormSection {
                    //: Editor section: the application the license is for.
                    title: qsTr("App")

                    FormRow {
                        title: qsTr("App name")
                        separated: false
                        TextField {
                            id: appNameField
                            objectName: "appNameField"
                            Accessible.name: qsTr("App name")
                            Layout.fillWidth: true
                            text: editor.appName
                            onTextEdited: editor.appName = text
                        }
                    }
                    FormRow {
                        title: qsTr("Company")
                        TextField {
                            objectName: "companyField"
                            Accessible.name: qsTr("Company")
                            Layout.fillWidth: true
                            text: editor.company
                            onTextEdited: editor.company = text
                        }
                    }
                    FormRow {
                        title: qsTr("Account email")
                        TextField {
                            objectName: "emailField"
                            Accessible.name: qsTr("Account email")
                            Layout.fillWidth: true
                            text: editor.email
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                            onTextEdited: editor.email = text
                        }
                    }
                    FormRow {
                        title: qsTr("Website")
                        TextField {
                            objectName: "websiteField"
                            Accessible.name: qsTr("Website")
                            Layout.fillWidth: true
                            text: editor.website
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                            onTextEdited: editor.website = text
                        }
                    }
                    FormRow {
                        title: qsTr("Tags separated by commas")
                        TextField {
                            objectName: "tagsField"
                            Accessible.name: qsTr("Tags separated by commas")
                            Layout.fillWidth: true
                            text: editor.tagText
                            onTextEdited: editor.tagText = text
                        }
                    }
                }

                FormSection {
                    //: Editor section holding the license key.
                    title: qsTr("License")

                    FormRow {
                        title: qsTr("License key")
                        separated: false
                        // Masked at all times; a password field also refuses copy and cut.
                        TextField {
                            objectName: "licenseKeyField"
                            Accessible.name: qsTr("License key")
                            Layout.fillWidth: true
                            echoMode: TextInput.Password
                            passwordMaskDelay: 0
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                            text: editor.licenseKey
                            onTextEdited: editor.licenseKey = text
                        }
                    }
                }

                FormSection {
                    id: detailsSection
                    objectName: "detailsSection"
                    //: Extra named fields of a license, such as "Seats".
                    title: qsTr("Details")

                    // Focus follows a row the keyboard moves or adds; the row itself takes it.
                    signal rowFocusWanted(int row, bool onValue)
                    function focusRow(row, onValue) {
                        rowFocusWanted(row, onValue)
                    }
                    function moveRow(row, to, onValue) {
                        editor.moveDetail(row, to)
                        focusRow(Math.max(0, Math.min(to, editor.detailCount - 1)), onValue)
                    }

                    Repeater {
                        id: detailRows
                        model: editor.detailCount

                        DetailRow {
                            id: shownRow
                            draftEditor: editor
                            onMoveRequested: (to, onValue) => detailsSection.moveRow(index, to, onValue)

                            Connections {
                                target: detailsSection
                                function onRowFocusWanted(row, onValue) {
                                    if (row === shownRow.index)
                                        shownRow.takeFocus(onValue)
                                }
                            }
                        }
                    }
                    FormRow {
                        separated: editor.detailCount > 0
                        // The common names not used yet, then a detail named by the user.
                        ComboBox {
                            objectName: "addDetailBox"
                            Accessible.name: qsTr("Add Detail")
                            model: editor.detailChoices
                            displayText: qsTr("Add Detail")
                            onActivated: (choice) => {
                                const row = editor.addDetailChoice(choice)
                                detailsSection.focusRow(row, editor.detailChoiceIsNamed(choice))
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }

                FormSection {
                    title: qsTr("Dates")

                    FormRow {
                        title: qsTr("Purchase date")
                        separated: false
                        Item {
                            Layout.fillWidth: true
                        }
                        ToggleSwitch {
                            objectName: "purchaseDateSwitch"
                            Accessible.name: qsTr("Purchase date")
                            checked: editor.hasPurchaseDate
                            onToggled: editor.hasPurchaseDate = checked
                        }
                    }
                    FormRow {
                        //: The date the license was bought.
                        title: qsTr("Purchased")
                        visible: editor.hasPurchaseDate
                        Item {
                            Layout.fillWidth: true
                        }
                        DateField {
                            objectName: "purchasedPicker"
                            //: The date the license was bought.
                            Accessible.name: ViewPresentation.accessibleName(qsTr("Purchased"), editor.purchaseDateText)
                            date: editor.purchaseDay
                            dateText: editor.purchaseDateText
                            onPicked: (date) => editor.purchaseDate = date
                        }
                    }
                    FormRow {
                        title: qsTr("Renewal date")
                        Item {
                            Layout.fillWidth: true
                        }
                        ToggleSwitch {
                            objectName: "renewalDateSwitch"
                            Accessible.name: qsTr("Renewal date")
                            checked: editor.hasRenewalDate
                            onToggled: editor.hasRenewalDate = checked
                        }
                    }
                    FormRow {
                        //: Editor: the renewal date as read back, such as "Renews Apr 25, 2024".
                        title: qsTr("Renews")
                        visible: editor.hasRenewalDate
                        Item {
                            Layout.fillWidth: true
                        }
                        DateField {
                            objectName: "renewsPicker"
                            //: Editor: the renewal date as read back, such as "Renews Apr 25, 2024".
                            Accessible.name: ViewPresentation.accessibleName(qsTr("Renews"), editor.renewalDateText)
                            date: editor.renewalDay
                            dateText: editor.renewalDateText
                            onPicked: (date) => editor.renewalDate = date
                        }
                    }
                }

                FormSection {
                    //: Free text kept with a license.
                    title: qsTr("Notes")
                    Layout.bottomMargin: Theme.padding

                    TextArea {
                        objectName: "notesEditor"
                        //: Free text kept with a license.
                        Accessible.name: qsTr("Notes")
                        Layout.fillWidth: true
                        Layout.minimumHeight: 120
                        Layout.margins: 4
                        wrapMode: TextEdit.Wrap
                        font: Theme.body
                        background: null
                        text: editor.notes
                        textFormat: TextEdit.PlainText
                        onTextChanged: if (text !== editor.notes) editor.notes = text
                        // Tab leaves the notes, as in every other field; Ctrl+Tab would be lost.
                        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    }
                }

                FormSection {
                    id: filesSection
                    objectName: "filesSection"
                    title: qsTr("Files")

                    Repeater {
                        objectName: "editorFileRows"
                        model: editor.files

                        FormRow {
                            id: editorFileRow
                            required property var modelData
                            required property int index
                            objectName: "editorFileRow" + index
                            separated: index > 0
                            Label {
                                Layout.fillWidth: true
                                text: editorFileRow.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                            }
                            Label {
                                text: editorFileRow.modelData.sizeText
                                textFormat: Text.PlainText
                                color: Theme.secondary(palette)
                            }
                            GlassCircleButton {
                                objectName: "fileRemoveButton"
                                size: 28
                                symbolSize: 15
                                symbol: "xmark"
                                symbolColor: Theme.destructive(palette)
                                toolTip: qsTr("Remove file")
                                Accessible.name: qsTr("Remove %1").arg(editorFileRow.modelData.name)
                                onClicked: editor.removeFile(editorFileRow.index)
                            }
                        }
                    }
                    FormRow {
                        separated: editor.files.length > 0
                        Button {
                            objectName: "addFileButton"
                            text: qsTr("Add File…")
                            Accessible.name: qsTr("Add File")
                            onClicked: fileDialog.open()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }

    // Typing goes to the name first, as in any sheet that opens on a form.
    Component.onCompleted: appNameField.forceActiveFocus()

    // The form scrolls to the field the keyboard reaches.
    function revealFocusedField() {
        const flickable = form.contentItem as Flickable
        if (flickable)
            flickable.contentY = FocusReveal.contentYShowing(view.Window.activeFocusItem, flickable)
    }
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { view.revealFocusedField() }
    }

    FileChooser {
        id: fileDialog
        title: qsTr("Add File")
        fileMode: FileChooser.OpenFile
        onAccepted: editor.addFile(file)
    }

    // Opens in the Pictures folder.
    FileChooser {
        id: iconDialog
        title: qsTr("Choose Icon")
        fileMode: FileChooser.OpenFile
        nameFilters: editor.iconNameFilters
        folder: editor.iconStartFolder()
        onAccepted: editor.chooseIcon(file)
    }
}
