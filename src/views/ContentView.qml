import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// The vault: a sidebar (header, search, the records) beside the selected record or an
// empty state, with the editor sheet and the store's error alert. Owns whether the key
// is revealed, so that it is dropped as soon as the selection moves.
Item {
    id: view

    required property LicenseStore store
    required property AuthenticationManager authentication
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property LicenseFileActions fileActions
    required property DraftGuard drafts

    // The main menu's choices that the window carries out.
    signal settingsRequested()
    signal quitRequested()

    property bool revealKey: false
    property string revealedKeyValue: ""

    // Text properties notify only on a new value: a repeated selection keeps the reveal,
    // a rebuilt pane comes only with another record.
    readonly property string selectedId: store.selectedId
    readonly property string shownId: selected.exists ? selected.card.id : ""

    // A key selected with the mouse also leaves the primary selection with it.
    function dropReveal() {
        if (revealKey)
            clipboard.clearSelection()
        revealKey = false
        revealedKeyValue = ""
    }
    onSelectedIdChanged: dropReveal()
    // Also when another record is shown without a selection change (with no selection, a
    // search can bring another record first): a key never shows under another record.
    onShownIdChanged: {
        dropReveal()
        showDetail()
    }
    Component.onCompleted: {
        showDetail()
        // Typing goes to the search first; Tab then reaches the list and the record's actions.
        searchField.forceActiveFocus()
    }

    // Moves the selection by a list key; true when the key was one.
    function navigate(key) {
        const model = view.store.model
        const current = model.rowOf(view.store.selectedId)
        const target = ListNavigation.targetRow(current, model.count, key, list.rowsPerPage)
        if (target < 0)
            return ListNavigation.isNavigationKey(key)
        view.store.selectedId = model.idAt(target)
        list.positionViewAtIndex(target, ListView.Contain)
        return true
    }

    // A fresh pane for each record: its delete confirmation and "Copied" stay with it.
    function showDetail() {
        detail.sourceComponent = null
        if (shownId.length > 0)
            detail.sourceComponent = detailComponent
    }

    SelectedLicense {
        id: selected
        store: view.store
    }

    // Components a Loader builds read this file's ids; on Qt 6.4 a bound component cannot
    // be built by a Loader, so the unbound reads are declared here rather than flagged.
    // qmllint disable unqualified
    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        handle: Rectangle {
            implicitWidth: 1
            color: Theme.withOpacity(Theme.separator(palette), 0.35)
            containmentMask: Item {
                x: -3
                width: 7
                height: parent ? parent.height : 0
            }
        }

        ColumnLayout {
            id: sidebar
            SplitView.minimumWidth: 280
            SplitView.preferredWidth: 280
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.padding
                spacing: Theme.spacing

                ColumnLayout {
                    spacing: 2

                    Text {
                        //: The application's name; keep it unless your script writes it differently.
                        text: qsTr("Vantorel")
                        textFormat: Text.PlainText
                        font: Qt.font({ pixelSize: Theme.title2.pixelSize, weight: Font.Bold })
                        color: palette.windowText
                    }
                    Text {
                        objectName: "savedCount"
                        //: How many licenses the vault holds, under the app's name.
                        text: qsTr("%Ln saved", "", view.store.itemCount)
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondary(palette)
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                AbstractButton {
                    id: addButton
                    objectName: "addButton"
                    implicitWidth: 38
                    implicitHeight: 38
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Add license")
                    Keys.onReturnPressed: clicked()
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Add license")
                    ToolTip.delay: 600
                    onClicked: view.store.beginAdd()

                    background: GlassSurface {
                        cornerRadius: 12
                        tint: Theme.withOpacity(palette.highlight, 0.08)
                        interactive: true
                        FocusRing {
                            shown: addButton.visualFocus
                            cornerRadius: 12
                        }
                    }
                    contentItem: SymbolIcon {
                        symbol: "plus"
                        size: 18
                        color: palette.windowText
                    }
                }

                MainMenuButton {
                    authentication: view.authentication
                    onSettingsChosen: view.settingsRequested()
                    onQuitChosen: view.quitRequested()
                }
            }

            TextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.padding
                Layout.rightMargin: Theme.padding
                Layout.bottomMargin: 16
                placeholderText: qsTr("Search apps, emails, tags")
                placeholderTextColor: Theme.secondary(palette)
                color: palette.windowText
                font: Theme.body
                leftPadding: 8
                rightPadding: 8
                implicitHeight: 28
                background: Rectangle {
                    radius: 6
                    color: palette.base
                    border.width: 1
                    border.color: parent.activeFocus ? Theme.withOpacity(palette.highlight, 0.7)
                                                     : Theme.withOpacity(palette.windowText, 0.15)
                }
                text: view.store.searchText
                onTextEdited: view.store.searchText = text
                Accessible.name: qsTr("Search licenses")
                // Down goes from the search to the list, as in a combo of field and list.
                Keys.onDownPressed: {
                    list.forceActiveFocus()
                    view.navigate(Qt.Key_Down)
                }
            }

            ListView {
                id: list
                objectName: "licenseList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                model: view.store.model
                ScrollBar.vertical: ScrollBar {}
                activeFocusOnTab: true
                keyNavigationEnabled: false
                readonly property int rowsPerPage: ListNavigation.rowsPerPage(height, contentHeight, count)
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Licenses")
                Keys.onPressed: (event) => {
                    if (event.modifiers === Qt.NoModifier && view.navigate(event.key))
                        event.accepted = true
                }

                delegate: Item {
                    id: rowCell
                    objectName: "licenseRow"
                    width: ListView.view.width
                    height: sidebarRow.implicitHeight + 10
                    required property var model
                    required property int index
                    readonly property bool isSelected: model.id === view.store.selectedId
                    // The list's focus shows on the row the keys move from.
                    readonly property bool isFocusRow: list.activeFocus
                                                       && (isSelected || (view.store.selectedId === "" && index === 0))
                    Accessible.role: Accessible.ListItem
                    Accessible.name: model.displayName
                    Accessible.description: model.renewsSoon ? qsTr("Renews soon") : ""
                    Accessible.selected: isSelected

                    Rectangle {
                        objectName: "selectionBackground"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        anchors.topMargin: 3
                        anchors.bottomMargin: 3
                        radius: 8
                        color: rowCell.isSelected ? Theme.withOpacity(palette.highlight, 0.28) : "transparent"

                        FocusRing {
                            objectName: "rowFocusRing"
                            anchors.margins: -1
                            cornerRadius: 8
                            shown: rowCell.isFocusRow
                        }
                    }

                    LicenseSidebarRow {
                        id: sidebarRow
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        anchors.topMargin: 5
                        anchors.bottomMargin: 5
                        displayName: rowCell.model.displayName
                        subtitle: rowCell.model.subtitle
                        tagLine: rowCell.model.tagLine
                        isFavorite: rowCell.model.isFavorite
                        renewsSoon: rowCell.model.renewsSoon
                        initials: rowCell.model.initials
                        iconSource: ViewPresentation.storedIconSource(rowCell.model.iconFilename, rowCell.model.updatedAt)
                    }

                    TapHandler {
                        onTapped: {
                            view.store.selectedId = rowCell.model.id
                            list.forceActiveFocus()
                        }
                    }
                }
            }
        }

        Item {
            id: detailColumn
            SplitView.fillWidth: true
            SplitView.minimumWidth: 400

            Loader {
                id: detail
                objectName: "detailLoader"
                anchors.fill: parent
            }

            ColumnLayout {
                objectName: "emptyState"
                anchors.centerIn: parent
                visible: !selected.exists
                spacing: 14

                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: "key.horizontal"
                    size: 54
                    color: palette.highlight
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("No license selected")
                    textFormat: Text.PlainText
                    font: Qt.font({ pixelSize: Theme.title2.pixelSize, weight: Font.Bold })
                    color: palette.windowText
                }
                GlassButton {
                    objectName: "emptyAddButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Add License")
                    onClicked: view.store.beginAdd()
                }
            }
        }
    }

    Component {
        id: detailComponent

        LicenseDetailView {
            objectName: "detailView"
            store: view.store
            authentication: view.authentication
            settings: view.settings
            clipboard: view.clipboard
            fileActions: view.fileActions
            card: selected.card
            revealKey: view.revealKey
            revealedKeyValue: view.revealedKeyValue
            onRevealChangeRequested: (reveal, value) => {
                if (!reveal)
                    view.clipboard.clearSelection()
                view.revealedKeyValue = value
                view.revealKey = reveal
            }
        }
    }

    EditorSheet {
        objectName: "editorSheet"
        store: view.store
        drafts: view.drafts
    }

    MessageAlert {
        objectName: "errorAlert"
        //: The application's name; keep it unless your script writes it differently.
        title: qsTr("Vantorel")
        message: view.store.errorMessage
        cancelText: qsTr("OK")
        visible: view.store.hasErrorMessage
        onClosed: {
            if (view.store.hasErrorMessage)
                view.store.dismissErrorMessage()
        }
    }
    // qmllint enable unqualified
}
