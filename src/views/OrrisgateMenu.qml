import QtQuick
import Vantorel
import QtQuick.Controls
import QtQuick.Layouts

// The tray panel: a search of its own over the records with pin, reveal and copy on each
// row, and a footer with launch at login and the ways to the main window, the settings,
// the lock and quitting; a small lock screen of its own while the vault is locked.
Item {
    id: menu

    required property VantorelApp app
    required property LicenseStore store
    required property AuthenticationManager authentication
    required property LaunchAtLoginManager launchAtLogin
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property Appearance appearance

    // Kept across locks; the rows and their revealed keys are not.
    property string menuSearchText: ""

    implicitWidth: 390
    implicitHeight: 460
    width: 390
    height: 460

    Component.onCompleted: launchAtLogin.refresh()

    LiquidGlassBackdrop {
        anchors.fill: parent
    }

    Loader {
        objectName: "menuContent"
        anchors.fill: parent
        sourceComponent: menu.authentication.isUnlocked ? unlockedContent : lockedContent
    }

    component LaunchAtLoginSwitch: ToggleSwitch {
        objectName: "launchAtLoginSwitch"
        small: true
        text: "Launch at Login"
        checked: menu.launchAtLogin.isEnabled
        // A refused registration springs back: the switch shows what the manager says.
        onToggled: {
            menu.launchAtLogin.setEnabled(checked)
            checked = Qt.binding(() => menu.launchAtLogin.isEnabled)
        }
    }

    Component {
        id: unlockedContent

        ColumnLayout {
            objectName: "unlockedContent"
            spacing: 0

            PanelSearch {
                id: search
                store: menu.store
                searchText: menu.menuSearchText
            }

            TextField {
                objectName: "menuSearchField"
                Layout.fillWidth: true
                Layout.margins: 10
                placeholderText: "Search licenses"
                text: menu.menuSearchText
                onTextChanged: {
                    menu.menuSearchText = text
                    menu.authentication.resetAutoLockTimer()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.separator(palette)
            }

            ColumnLayout {
                objectName: "emptyState"
                visible: search.isEmpty
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 10

                Item { Layout.fillHeight: true }
                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: search.emptySymbol
                    size: Theme.largeTitle.pixelSize
                    color: Theme.secondary(palette)
                }
                Text {
                    objectName: "emptyTitle"
                    Layout.alignment: Qt.AlignHCenter
                    text: search.emptyTitle
                    font: Theme.headline
                    color: palette.windowText
                }
                Text {
                    objectName: "emptyHelp"
                    Layout.alignment: Qt.AlignHCenter
                    text: search.emptyHelp
                    font: Theme.caption
                    color: Theme.secondary(palette)
                }
                Item { Layout.fillHeight: true }
            }

            LiquidGlassContainer {
                visible: !search.isEmpty
                spacing: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8

                ListView {
                    id: list
                    objectName: "menuList"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: search.model
                    ScrollBar.vertical: ScrollBar {
                        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Column {
                        id: cell
                        required property int index
                        required property var model
                        width: ListView.view.width

                        MenuLicenseRow {
                            objectName: "menuRow"
                            width: cell.width
                            store: menu.store
                            authentication: menu.authentication
                            clipboard: menu.clipboard
                            licenseId: cell.model.id
                            displayName: cell.model.displayName
                            licenseKey: cell.model.licenseKey
                            isFavorite: cell.model.isFavorite
                            initials: cell.model.initials
                            iconFilename: cell.model.iconFilename
                            updatedAt: cell.model.updatedAt
                        }
                        Rectangle {
                            visible: cell.index < list.count - 1
                            x: 48
                            width: cell.width - 48
                            height: 1
                            color: Theme.separator(palette)
                        }
                    }
                }
            }

            // Footer.
            Item {
                Layout.fillWidth: true
                Layout.margins: 10
                implicitHeight: footer.implicitHeight + 24

                LiquidGlassSurface {
                    anchors.fill: parent
                    cornerRadius: 18
                    tint: Theme.withOpacity(palette.highlight, 0.06)
                    interactive: false
                }

                RowLayout {
                    id: footer
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    LiquidGlassPillButton {
                        objectName: "openAppButton"
                        text: "Open App"
                        onClicked: menu.app.showMainWindow()
                    }
                    Item { Layout.fillWidth: true }
                    LaunchAtLoginSwitch {
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 80
                    }
                    LiquidGlassCircleButton {
                        objectName: "settingsButton"
                        size: 38
                        symbol: "gearshape"
                        toolTip: "Settings"
                        onClicked: menu.app.showSettings()
                    }
                    LiquidGlassCircleButton {
                        objectName: "lockButton"
                        size: 38
                        symbol: "lock"
                        toolTip: "Lock now \u00b7 Auto-locks after 10 minutes"
                        onClicked: menu.authentication.lock()
                    }
                    LiquidGlassCircleButton {
                        objectName: "quitButton"
                        size: 38
                        symbol: "power"
                        toolTip: "Quit Vantorel"
                        onClicked: menu.app.quit()
                    }
                }
            }
        }
    }

    Component {
        id: lockedContent

        ColumnLayout {
            objectName: "lockedContent"
            spacing: 16

            Item { Layout.fillHeight: true }

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 78
                implicitHeight: 78
                LiquidGlassSurface {
                    anchors.fill: parent
                    cornerRadius: 24
                    tint: Theme.withOpacity(palette.highlight, 0.1)
                    interactive: false
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: "lock.shield.fill"
                    size: 42
                    color: palette.highlight
                }
            }

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "License Keys Are Locked"
                font: Theme.headline
                color: palette.windowText
            }

            LiquidGlassButton {
                objectName: "menuUnlockButton"
                Layout.alignment: Qt.AlignHCenter
                prominent: true
                tint: menu.appearance.colorOf(menu.settings.accent, Theme.isDark(palette))
                text: menu.authentication.isAuthenticating ? "Authenticating\u2026" : "Unlock with Touch ID"
                enabled: !menu.authentication.isAuthenticating
                onClicked: menu.authentication.authenticate()
            }

            Text {
                objectName: "menuErrorText"
                visible: menu.authentication.hasErrorMessage
                Layout.fillWidth: true
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding
                text: menu.authentication.errorMessage
                font: Theme.caption
                color: Theme.secondary(palette)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item { Layout.fillHeight: true }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.separator(palette)
            }

            LaunchAtLoginSwitch {
                Layout.margins: 12
            }
        }
    }
}
