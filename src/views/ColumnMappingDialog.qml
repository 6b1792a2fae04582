pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// A CSV whose headers are not all known: each column gets a picker for the field it holds
// (the known ones already chosen) over the first rows of the file. Import needs a column
// of names. Tab walks the pickers, the view following; Escape cancels.
ModalSheet {
    id: dialog

    required property ImportFlow transfer

    // The chosen field of each column, as the pickers show it.
    property var columns: []
    readonly property string problem: transfer.columnsProblem(columns)

    onAboutToShow: columns = transfer.proposedColumns
    // Closed without importing, the dialog reports dismissed().
    function accept() {
        if (problem.length > 0)
            return
        closeChosen()
        transfer.importWithColumns(columns)
    }
    function choose(column, value) {
        const changed = columns.slice()
        changed[column] = value
        columns = changed
    }

    width: parent ? parent.width - 32 : 520
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)

    readonly property real columnWidth: 160

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            spacing: 12
            SymbolIcon {
                symbol: "tablecells"
                size: 32
                color: palette.highlight
            }
            ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Choose the Columns")
                    textFormat: Text.PlainText
                    font: Theme.headline
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Some columns of this file are not known. Choose what each one holds; the first rows show what is in them.")
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary(palette)
                    wrapMode: Text.Wrap
                }
            }
        }

        Flickable {
            id: table
            objectName: "mappingTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: grid.implicitHeight + 12
            contentWidth: grid.implicitWidth
            contentHeight: grid.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            // Keeps the column of the focused picker in view.
            function reveal(x) {
                contentX = FocusReveal.offsetShowing(x, dialog.columnWidth, contentX, width, contentWidth, 0)
            }

            Row {
                id: grid
                spacing: 8

                Repeater {
                    model: dialog.transfer.mappingHeaders

                    ColumnLayout {
                        id: column
                        required property string modelData
                        required property int index
                        width: dialog.columnWidth
                        spacing: 4

                        Label {
                            objectName: "mappingHeader"
                            Layout.fillWidth: true
                            text: ColumnMappingText.headerTitle(column.modelData)
                            textFormat: Text.PlainText
                            font: Theme.headline
                            elide: Text.ElideRight
                        }
                        ComboBox {
                            objectName: "columnPicker"
                            // The first picker takes the focus as the dialog opens.
                            focus: column.index === 0
                            Layout.fillWidth: true
                            font: Theme.body
                            model: dialog.transfer.columnChoices
                            textRole: "title"
                            valueRole: "value"
                            Accessible.name: ColumnMappingText.pickerName(column.modelData)
                            currentIndex: SettingsOptions.indexOf(dialog.transfer.columnChoices,
                                                                  dialog.columns[column.index])
                            onActivated: dialog.choose(column.index, currentValue)
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    table.reveal(column.x)
                            }
                            Keys.onReturnPressed: (event) => {
                                if (popup.visible)
                                    event.accepted = false
                                else
                                    dialog.accept()
                            }
                        }
                        Repeater {
                            model: dialog.transfer.mappingPreview
                            Label {
                                required property var modelData
                                objectName: "previewCell"
                                Layout.fillWidth: true
                                text: ColumnMappingText.previewCell(modelData[column.index])
                                textFormat: Text.PlainText
                                font: Theme.caption
                                color: Theme.secondary(palette)
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        Label {
            objectName: "mappingProblem"
            Layout.fillWidth: true
            visible: dialog.problem.length > 0
            text: dialog.problem
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.destructive(palette)
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            GlassButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            GlassButton {
                objectName: "importButton"
                //: Button: imports the file with the columns chosen.
                text: qsTr("Import")
                prominent: true
                enabled: dialog.problem.length === 0
                onClicked: dialog.accept()
            }
        }
    }
}
