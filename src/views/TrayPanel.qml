import QtQuick
import Vantorel
import Vantorel.Style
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

    GlassBackdrop {
        anchors.fill: parent
    }

    Loader {
        objectName: "menuContent"
        anchors.fill: parent
        focus: true
        sourceComponent: menu.authentication.isUnlocked ? unlockedContent : lockedContent
    }

    // Components a Loader builds read this file's ids; on Qt 6.4 a bound component cannot
    // be built by a Loader, so the unbound reads are declared here rather than flagged.
    // qmllint disable unqualified
    component PanelLaunchAtLoginSwitch: LaunchAtLoginSwitch {
        small: true
        text: qsTr("Launch at Login")
        launchAtLogin: menu.launchAtLogin
    }

    Component {
        id: unlockedContent

        ColumnLayout {
            objectName: "unlockedContent"
            spacing: 0

            TrayPanelSearch {
                id: search
                store: menu.store
                searchText: menu.menuSearchText
            }

            TextField {
                id: menuSearchField
                objectName: "menuSearchField"
                Layout.fillWidth: true
                Layout.margins: 10
                placeholderText: qsTr("Search licenses")
                Accessible.name: qsTr("Search licenses")
                text: menu.menuSearchText
                // Typing goes to the search as soon as the panel opens.
                focus: true
                Component.onCompleted: forceActiveFocus()
                onTextChanged: {
                    menu.menuSearchText = text
                    menu.authentication.resetAutoLockTimer()
                }
                Keys.onDownPressed: {
                    list.forceActiveFocus()
                    list.currentIndex = 0
                }
                // Return copies the key of the first match, the quickest way to a key.
                onAccepted: {
                    const first = list.itemAtIndex(0)
                    if (first)
                        first.row.copyKey()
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
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.padding
                    Layout.rightMargin: Theme.padding
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: search.emptyTitle
                    textFormat: Text.PlainText
                    font: Theme.headline
                    color: palette.windowText
                }
                Text {
                    objectName: "emptyHelp"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.padding
                    Layout.rightMargin: Theme.padding
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: search.emptyHelp
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary(palette)
                }
                Item { Layout.fillHeight: true }
            }

            GlassContainer {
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
                    activeFocusOnTab: true
                    keyNavigationEnabled: false
                    readonly property int rowsPerPage: ListNavigation.rowsPerPage(height, contentHeight, count)
                    currentIndex: -1
                    highlightFollowsCurrentItem: false
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Licenses")
                    Keys.onPressed: (event) => {
                        if (event.modifiers !== Qt.NoModifier)
                            return
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            if (currentItem)
                                currentItem.row.copyKey()
                            event.accepted = true
                            return
                        }
                        // Up from the first row goes back to the search.
                        if (event.key === Qt.Key_Up && currentIndex <= 0) {
                            menuSearchField.forceActiveFocus()
                            event.accepted = true
                            return
                        }
                        const target = ListNavigation.targetRow(currentIndex, count, event.key, rowsPerPage)
                        if (target >= 0) {
                            currentIndex = target
                            positionViewAtIndex(target, ListView.Contain)
                            event.accepted = true
                        }
                    }

                    delegate: Column {
                        id: cell
                        required property int index
                        required property var model
                        readonly property alias row: licenseRow
                        width: ListView.view.width

                        TrayPanelRow {
                            id: licenseRow
                            objectName: "menuRow"
                            width: cell.width
                            isCurrent: list.activeFocus && cell.index === list.currentIndex
                            store: menu.store
                            authentication: menu.authentication
                            clipboard: menu.clipboard
                            licenseId: cell.model.id
                            displayName: cell.model.displayName
                            licenseKey: cell.model.licenseKey
                            isFavorite: cell.model.isFavorite
                            renewsSoon: cell.model.renewsSoon
                            initials: cell.model.initials
                            iconFilename: cell.model.iconFilename
                            updatedAt: cell.model.updatedAt
                        }
                        Rectangle {
                            visible: cell.index < list.count - 1
                            anchors.left: parent.left
                            anchors.leftMargin: 48
                            anchors.right: parent.right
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

                GlassSurface {
                    anchors.fill: parent
                    cornerRadius: 18
                    tint: Theme.withOpacity(palette.highlight, 0.06)
                    interactive: false
                }

                // One row while everything fits, the switch's title in at most two lines (as in
                // English); in a longer language the switch goes under the buttons rather than
                // pushing them out of the panel.
                GridLayout {
                    id: footer
                    readonly property bool isOneRow: openApp.implicitWidth + panelSwitch.twoLineWidth + 3 * 38
                                                     + 5 * columnSpacing <= width
                    anchors.fill: parent
                    anchors.margins: 12
                    columnSpacing: 8
                    rowSpacing: 10

                    GlassPillButton {
                        id: openApp
                        objectName: "openAppButton"
                        Layout.row: 0
                        Layout.column: 0
                        text: qsTr("Open App")
                        onClicked: menu.app.showMainWindow()
                    }
                    Item {
                        Layout.row: 0
                        Layout.column: 1
                        Layout.fillWidth: true
                    }
                    PanelLaunchAtLoginSwitch {
                        id: panelSwitch
                        // Its title broken in two (a little more, as words break where they do).
                        readonly property real twoLineWidth: indicator.width + spacing
                                                             + 0.55 * (implicitWidth - indicator.width - spacing)
                        Layout.row: footer.isOneRow ? 0 : 1
                        Layout.column: footer.isOneRow ? 2 : 0
                        Layout.columnSpan: footer.isOneRow ? 1 : 6
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: footer.isOneRow ? twoLineWidth : 0
                    }
                    GlassCircleButton {
                        objectName: "settingsButton"
                        Layout.row: 0
                        Layout.column: 3
                        size: 38
                        symbol: "gearshape"
                        toolTip: qsTr("Settings")
                        onClicked: menu.app.showSettings()
                    }
                    GlassCircleButton {
                        objectName: "lockButton"
                        Layout.row: 0
                        Layout.column: 4
                        size: 38
                        symbol: "lock"
                        toolTip: ViewPresentation.lockToolTip(menu.settings.autoLockSeconds)
                        onClicked: menu.authentication.lock()
                    }
                    GlassCircleButton {
                        objectName: "quitButton"
                        Layout.row: 0
                        Layout.column: 5
                        size: 38
                        symbol: "power"
                        toolTip: qsTr("Quit Vantorel")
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
                GlassSurface {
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
                text: qsTr("License Keys Are Locked")
                textFormat: Text.PlainText
                font: Theme.headline
                color: palette.windowText
            }

            GlassButton {
                objectName: "menuUnlockButton"
                focus: true
                Layout.alignment: Qt.AlignHCenter
                prominent: true
                tint: menu.appearance.colorOf(menu.settings.accent, Theme.isDark(palette))
                //: Button: unlocks the vault (a verb); its label while the password is checked.
                text: menu.authentication.isAuthenticating ? qsTr("Authenticating\u2026") : qsTr("Unlock")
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
                textFormat: Text.PlainText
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

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 8

                PanelLaunchAtLoginSwitch {}
                Item { Layout.fillWidth: true }
                // Quitting needs no unlock.
                GlassCircleButton {
                    objectName: "lockedQuitButton"
                    size: 32
                    symbolSize: 15
                    symbol: "power"
                    toolTip: qsTr("Quit Vantorel")
                    onClicked: menu.app.quit()
                }
            }
        }
    }
    // qmllint enable unqualified
}
