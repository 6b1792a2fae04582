pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// The settings: every control writes its preference the moment it changes (there is no
// OK or Apply), plus immediate actions. Reachable whether the vault is locked or not; the
// Data actions only once it is unlocked.
Item {
    id: view

    required property AppSettings settings
    required property AuthenticationManager authentication
    required property LaunchAtLoginManager launchAtLogin
    required property ClipboardActions clipboard
    required property Appearance appearance
    required property VaultTransfer transfer

    implicitWidth: 560
    implicitHeight: 500

    // A titled, rounded group of rows.
    component Section: ColumnLayout {
        id: section
        property string title
        default property alias rows: group.data
        Layout.fillWidth: true
        spacing: 6

        Text {
            Layout.leftMargin: 4
            text: section.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: palette.windowText
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: group.implicitHeight
            radius: 8
            color: Theme.quaternaryFill(palette)
            border.width: 1
            border.color: Theme.withOpacity(palette.windowText, 0.08)

            ColumnLayout {
                id: group
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0
            }
        }
    }

    // One row of a section: a label on the leading side, its control on the trailing side.
    component FormRow: RowLayout {
        id: formRow
        property string label
        property bool divided: true
        default property alias control: holder.data
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.minimumHeight: 38
        spacing: Theme.spacing

        Text {
            Layout.fillWidth: true
            text: formRow.label
            textFormat: Text.PlainText
            font: Theme.body
            color: palette.windowText
            elide: Text.ElideRight
        }
        Item {
            id: holder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        implicitHeight: 1
        color: Theme.withOpacity(palette.windowText, 0.1)
    }

    component Picker: ComboBox {
        textRole: "title"
        valueRole: "value"
        implicitWidth: 190
        font: Theme.body
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        // The keyboard's focus never goes where the form does not show: Tab to a control
        // below the fold scrolls it into view.
        readonly property Item focusedItem: Window.activeFocusItem
        onFocusedItemChanged: reveal(focusedItem)
        function reveal(item) {
            let inside = item
            while (inside && inside !== form)
                inside = inside.parent
            if (!inside)
                return
            const flickable = contentItem as Flickable
            const top = item.mapToItem(form, 0, 0).y - 8
            const bottom = top + item.height + 16
            if (top < flickable.contentY)
                flickable.contentY = Math.max(0, top)
            else if (bottom > flickable.contentY + flickable.height)
                flickable.contentY = Math.min(bottom - flickable.height, flickable.contentHeight - flickable.height)
        }

        ColumnLayout {
            id: form
            width: scroller.availableWidth
            spacing: 16

            Item { implicitHeight: 2 }

            Section {
                title: "General"
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding

                FormRow {
                    label: "Launch at Login"
                    ToggleSwitch {
                        objectName: "launchAtLoginSwitch"
                        Accessible.name: "Launch at Login"
                        checked: view.launchAtLogin.isEnabled
                        // A refused registration springs back: the switch shows what the manager says.
                        onToggled: {
                            view.launchAtLogin.setEnabled(checked)
                            checked = Qt.binding(() => view.launchAtLogin.isEnabled)
                        }
                    }
                }
                Divider {}
                FormRow {
                    label: "Default sorting"
                    Picker {
                        objectName: "sortOrderPicker"
                        Accessible.name: "Default sorting"
                        model: SettingsOptions.sortOrders
                        currentIndex: SettingsOptions.indexOf(SettingsOptions.sortOrders, view.settings.sortOrder)
                        onActivated: view.settings.sortOrder = currentValue
                    }
                }
                Divider {}
                FormRow {
                    label: "Remind me before renewals"
                    Picker {
                        objectName: "reminderPicker"
                        Accessible.name: "Remind me before renewals"
                        model: SettingsOptions.reminderLeadsWith(view.settings.reminderDays)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.reminderDays)
                        onActivated: view.settings.reminderDays = currentValue
                    }
                }
            }

            Section {
                title: "Security"
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding

                FormRow {
                    label: "Auto-lock"
                    Picker {
                        objectName: "autoLockPicker"
                        Accessible.name: "Auto-lock"
                        model: SettingsOptions.autoLockDelaysWith(view.settings.autoLockSeconds)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.autoLockSeconds)
                        onActivated: view.settings.autoLockSeconds = currentValue
                    }
                }
                Divider {}
                FormRow {
                    label: "Clear copied keys"
                    Picker {
                        objectName: "clipboardClearPicker"
                        Accessible.name: "Clear copied keys"
                        model: SettingsOptions.clipboardClearDelaysWith(view.settings.clipboardClearSeconds)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.clipboardClearSeconds)
                        onActivated: view.settings.clipboardClearSeconds = currentValue
                    }
                }
                Divider {}
                FormRow {
                    label: "Lock when the computer sleeps or the screen locks"
                    ToggleSwitch {
                        objectName: "lockOnSleepSwitch"
                        Accessible.name: "Lock when the computer sleeps or the screen locks"
                        checked: view.settings.lockOnSleep
                        onToggled: view.settings.lockOnSleep = checked
                    }
                }
                Divider {}
                FormRow {
                    label: "Authenticate before revealing a key"
                    ToggleSwitch {
                        objectName: "authenticateToRevealSwitch"
                        Accessible.name: "Authenticate before revealing a key"
                        checked: view.settings.authenticateToReveal
                        onToggled: view.settings.authenticateToReveal = checked
                    }
                }
                Divider {}
                RowLayout {
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.minimumHeight: 42
                    spacing: Theme.spacing

                    GlassButton {
                        objectName: "lockNowButton"
                        text: "Lock Now"
                        onClicked: view.authentication.lock()
                    }
                    GlassButton {
                        objectName: "clearClipboardButton"
                        text: "Clear Clipboard Now"
                        onClicked: view.clipboard.clear()
                    }
                }
            }

            Section {
                title: "Appearance"
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding

                FormRow {
                    label: "Appearance"
                    Picker {
                        objectName: "appearancePicker"
                        Accessible.name: "Appearance"
                        model: SettingsOptions.appearances
                        currentIndex: SettingsOptions.indexOf(SettingsOptions.appearances, view.settings.appearance)
                        onActivated: view.settings.appearance = currentValue
                    }
                }
                Divider {}
                FormRow {
                    label: "Accent color"
                    Picker {
                        id: accentPicker
                        objectName: "accentPicker"
                        Accessible.name: "Accent color"
                        model: SettingsOptions.accents
                        currentIndex: SettingsOptions.indexOf(SettingsOptions.accents, view.settings.accent)
                        onActivated: view.settings.accent = currentValue

                        // Each choice as a dot and its title, both in the accent's own colour.
                        component AccentLabel: SymbolLabel {
                            required property real accent
                            symbol: "circle.fill"
                            font: Theme.body
                            color: view.appearance.colorOf(accent, view.appearance.isDark)
                        }

                        contentItem: Item {
                            implicitWidth: children[0].implicitWidth
                            implicitHeight: children[0].implicitHeight
                            AccentLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 8
                                visible: accentPicker.currentIndex >= 0
                                accent: accentPicker.currentIndex >= 0 ? accentPicker.currentValue : 0
                                text: accentPicker.displayText
                            }
                        }
                        delegate: ItemDelegate {
                            id: choice
                            required property var modelData
                            required property int index
                            width: accentPicker.width
                            // A faint wash, so every colour stays readable under the pointer.
                            background: Rectangle {
                                color: accentPicker.highlightedIndex === choice.index
                                       ? Theme.withOpacity(choice.palette.windowText, 0.08) : "transparent"
                            }
                            contentItem: AccentLabel {
                                accent: choice.modelData.value
                                text: choice.modelData.title
                            }
                        }
                    }
                }
            }

            Section {
                title: "Data"
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding

                component DataButton: GlassButton {
                    enabled: view.authentication.isUnlocked && !view.transfer.isBusy
                }

                FormRow {
                    label: "Licenses in a CSV or JSON file"
                    RowLayout {
                        spacing: Theme.spacing
                        DataButton {
                            objectName: "importButton"
                            text: "Import…"
                            onClicked: dataActions.startImport()
                        }
                        DataButton {
                            objectName: "exportButton"
                            text: "Export…"
                            onClicked: dataActions.startExport()
                        }
                    }
                }
                Divider {}
                FormRow {
                    label: "Renewal dates for your calendar"
                    DataButton {
                        objectName: "exportRenewalsButton"
                        text: "Export Renewals…"
                        onClicked: dataActions.startRenewalsExport()
                    }
                }
                Divider {}
                FormRow {
                    label: "Encrypted backup"
                    RowLayout {
                        spacing: Theme.spacing
                        DataButton {
                            objectName: "backUpButton"
                            text: "Back Up…"
                            onClicked: dataActions.startBackup()
                        }
                        DataButton {
                            objectName: "restoreButton"
                            text: "Restore…"
                            onClicked: dataActions.startRestore()
                        }
                    }
                }
                Divider {
                    visible: lockedNote.visible || busyNote.visible
                }
                RowLayout {
                    id: lockedNote
                    objectName: "dataLockedNote"
                    visible: !view.authentication.isUnlocked
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.minimumHeight: 42
                    spacing: Theme.spacing

                    Text {
                        Layout.fillWidth: true
                        text: "Unlock Vantorel to import, export, back up or restore."
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondary(palette)
                        wrapMode: Text.Wrap
                    }
                    GlassButton {
                        objectName: "dataUnlockButton"
                        text: "Unlock…"
                        enabled: !view.authentication.isAuthenticating
                        onClicked: view.authentication.authenticate()
                    }
                }
                RowLayout {
                    id: busyNote
                    visible: view.transfer.isBusy
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.minimumHeight: 38
                    spacing: Theme.spacing
                    BusyIndicator {
                        implicitWidth: 18
                        implicitHeight: 18
                        running: busyNote.visible
                    }
                    Text {
                        Layout.fillWidth: true
                        text: view.transfer.busyText
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondary(palette)
                    }
                }
            }

            Text {
                objectName: "launchAtLoginMessage"
                visible: view.launchAtLogin.hasMessage
                Layout.fillWidth: true
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding
                text: view.launchAtLogin.message
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary(palette)
                wrapMode: Text.Wrap
            }

            Item { implicitHeight: 2 }
        }
    }

    VaultDataActions {
        id: dataActions
        objectName: "dataActions"
        transfer: view.transfer
    }
}
