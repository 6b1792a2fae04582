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

    // The settings' groups sit on a faint fill, each row a label with its control trailing.
    component Section: FormSection {
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        fill: Theme.quaternaryFill(palette)
        titleColor: palette.windowText
    }
    component SettingRow: FormRow {
        titleFills: true
        minimumHeight: 38
        verticalPadding: 0
        spacing: Theme.spacing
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
        onFocusedItemChanged: {
            const flickable = contentItem as Flickable
            if (flickable)
                flickable.contentY = FocusReveal.contentYShowing(focusedItem, flickable)
        }

        ColumnLayout {
            id: form
            width: scroller.availableWidth
            spacing: 16

            Item { implicitHeight: 2 }

            Section {
                title: qsTr("General")

                SettingRow {
                    title: qsTr("Launch at Login")
                    separated: false
                    LaunchAtLoginSwitch {
                        Accessible.name: qsTr("Launch at Login")
                        launchAtLogin: view.launchAtLogin
                    }
                }
                SettingRow {
                    title: qsTr("Default sorting")
                    Picker {
                        objectName: "sortOrderPicker"
                        Accessible.name: qsTr("Default sorting")
                        model: SettingsOptions.sortOrders
                        currentIndex: SettingsOptions.indexOf(SettingsOptions.sortOrders, view.settings.sortOrder)
                        onActivated: view.settings.sortOrder = currentValue
                    }
                }
                SettingRow {
                    title: qsTr("Remind me before renewals")
                    Picker {
                        objectName: "reminderPicker"
                        Accessible.name: qsTr("Remind me before renewals")
                        model: SettingsOptions.reminderLeadsWith(view.settings.reminderDays)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.reminderDays)
                        onActivated: view.settings.reminderDays = currentValue
                    }
                }
            }

            Section {
                title: qsTr("Security")

                SettingRow {
                    //: Setting: how long the app waits unused before it locks.
                    title: qsTr("Auto-lock")
                    separated: false
                    Picker {
                        objectName: "autoLockPicker"
                        //: Setting: how long the app waits unused before it locks.
                        Accessible.name: qsTr("Auto-lock")
                        model: SettingsOptions.autoLockDelaysWith(view.settings.autoLockSeconds)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.autoLockSeconds)
                        onActivated: view.settings.autoLockSeconds = currentValue
                    }
                }
                SettingRow {
                    //: Setting: how long before a copied key is removed from the clipboard.
                    title: qsTr("Clear copied keys")
                    Picker {
                        objectName: "clipboardClearPicker"
                        //: Setting: how long before a copied key is removed from the clipboard.
                        Accessible.name: qsTr("Clear copied keys")
                        model: SettingsOptions.clipboardClearDelaysWith(view.settings.clipboardClearSeconds)
                        currentIndex: SettingsOptions.indexOf(model, view.settings.clipboardClearSeconds)
                        onActivated: view.settings.clipboardClearSeconds = currentValue
                    }
                }
                SettingRow {
                    title: qsTr("Lock when the computer sleeps or the screen locks")
                    ToggleSwitch {
                        objectName: "lockOnSleepSwitch"
                        Accessible.name: qsTr("Lock when the computer sleeps or the screen locks")
                        checked: view.settings.lockOnSleep
                        onToggled: view.settings.lockOnSleep = checked
                    }
                }
                SettingRow {
                    title: qsTr("Authenticate before revealing a key")
                    ToggleSwitch {
                        objectName: "authenticateToRevealSwitch"
                        Accessible.name: qsTr("Authenticate before revealing a key")
                        checked: view.settings.authenticateToReveal
                        onToggled: view.settings.authenticateToReveal = checked
                    }
                }
                SettingRow {
                    minimumHeight: 42

                    GlassButton {
                        objectName: "lockNowButton"
                        text: qsTr("Lock Now")
                        onClicked: view.authentication.lock()
                    }
                    GlassButton {
                        objectName: "clearClipboardButton"
                        text: qsTr("Clear Clipboard Now")
                        onClicked: view.clipboard.clear()
                    }
                }
            }

            Section {
                //: Settings: the section, and its light or dark choice.
                title: qsTr("Appearance")

                SettingRow {
                    //: Settings: the section, and its light or dark choice.
                    title: qsTr("Appearance")
                    separated: false
                    Picker {
                        objectName: "appearancePicker"
                        Accessible.name: qsTr("Appearance")
                        model: SettingsOptions.appearances
                        currentIndex: SettingsOptions.indexOf(SettingsOptions.appearances, view.settings.appearance)
                        onActivated: view.settings.appearance = currentValue
                    }
                }
                SettingRow {
                    title: qsTr("Accent color")
                    Picker {
                        id: accentPicker
                        objectName: "accentPicker"
                        Accessible.name: qsTr("Accent color")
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
                                anchors.left: parent.left
                                anchors.leftMargin: 8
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
                //: Settings section: import, export, backup and restore.
                title: qsTr("Data")

                component DataButton: GlassButton {
                    enabled: view.authentication.isUnlocked && !view.transfer.isBusy
                }

                SettingRow {
                    title: qsTr("Licenses in a CSV or JSON file")
                    separated: false
                    RowLayout {
                        spacing: Theme.spacing
                        DataButton {
                            objectName: "importButton"
                            text: qsTr("Import…")
                            onClicked: dataActions.startImport()
                        }
                        DataButton {
                            objectName: "exportButton"
                            //: Button: exports the licenses to a file.
                            text: qsTr("Export…")
                            onClicked: dataActions.startExport()
                        }
                    }
                }
                SettingRow {
                    title: qsTr("Renewal dates for your calendar")
                    DataButton {
                        objectName: "exportRenewalsButton"
                        text: qsTr("Export Renewals…")
                        onClicked: dataActions.startRenewalsExport()
                    }
                }
                SettingRow {
                    title: qsTr("Encrypted backup")
                    RowLayout {
                        spacing: Theme.spacing
                        DataButton {
                            objectName: "backUpButton"
                            text: qsTr("Back Up…")
                            onClicked: dataActions.startBackup()
                        }
                        DataButton {
                            objectName: "restoreButton"
                            text: qsTr("Restore…")
                            onClicked: dataActions.startRestore()
                        }
                    }
                }
                SettingRow {
                    objectName: "dataLockedNote"
                    visible: !view.authentication.isUnlocked
                    minimumHeight: 42

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Unlock Vantorel to import, export, back up or restore.")
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondary(palette)
                        wrapMode: Text.Wrap
                    }
                    GlassButton {
                        objectName: "dataUnlockButton"
                        text: qsTr("Unlock…")
                        enabled: !view.authentication.isAuthenticating
                        onClicked: view.authentication.authenticate()
                    }
                }
                SettingRow {
                    id: busyNote
                    visible: view.transfer.isBusy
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
