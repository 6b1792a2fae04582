pragma ComponentBehavior: Bound
import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// One record in full: header with the record actions, the key card, the information rows
// and the notes. Whether the key is revealed belongs to the window (it outlives this pane);
// the pane reports each change of it through revealChangeRequested.
Item {
    id: pane

    required property LicenseStore store
    required property AuthenticationManager authentication
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property LicenseFileActions fileActions
    required property licenseCard card
    property bool revealKey: false
    property string revealedKeyValue: ""

    readonly property bool isConfirmingDelete: deleteAlert.visible
    readonly property bool isKeyCopied: keyFeedback.isCopied

    signal revealChangeRequested(bool revealKey, string revealedKeyValue)

    // A screen reader entering the pane hears whose record it shows.
    Accessible.role: Accessible.Pane
    Accessible.name: card.displayName
    Accessible.description: card.companyLine

    function toggleReveal() {
        if (revealKey)
            revealChangeRequested(false, "")
        else
            reveal.request()
    }

    function copyKey() {
        authentication.resetAutoLockTimer()
        clipboard.copy(ViewPresentation.keyToCopy(revealKey, revealedKeyValue, card.licenseKey))
        keyFeedback.copied()
    }

    // One detail: a plain one copies on click, a secret one is kept as the key is.
    component DetailLine: Item {
        id: detailRow
        required property var modelData
        required property int index
        readonly property bool secret: modelData.secret
        required property ClipboardActions clipboard
        required property AuthenticationManager authentication
        required property real titleWidth
        objectName: "detailRow" + index
        Layout.fillWidth: true
        implicitHeight: secret ? secretRow.implicitHeight : plainRow.implicitHeight

        InfoRow {
            id: plainRow
            width: parent.width
            visible: !detailRow.secret
            clipboard: detailRow.clipboard
            titleWidth: detailRow.titleWidth
            title: detailRow.modelData.name
            value: detailRow.secret ? "" : detailRow.modelData.value
            copyValue: value
        }
        SecretDetailRow {
            id: secretRow
            width: parent.width
            visible: detailRow.secret
            clipboard: detailRow.clipboard
            authentication: detailRow.authentication
            titleWidth: detailRow.titleWidth
            title: detailRow.modelData.name
            value: detailRow.secret ? detailRow.modelData.value : ""
        }
    }

    RevealAuthorization {
        id: reveal
        authentication: pane.authentication
        // The key as stored, untrimmed; an empty one stays hidden.
        onAuthorized: pane.revealChangeRequested(pane.card.licenseKey.length > 0, pane.card.licenseKey)
    }

    CopyFeedback {
        id: keyFeedback
        clipboard: pane.clipboard
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        background: GlassBackdrop {}

        Item {
            implicitWidth: scroll.availableWidth
            implicitHeight: content.implicitHeight + 68

            ColumnLayout {
                id: content
                x: 34
                y: 34
                width: parent.width - 68
                spacing: 24

                // Long names and many tags wrap; the actions never leave the pane: on a narrow
                // pane they move under the name.
                GridLayout {
                    id: header
                    objectName: "header"
                    // Narrow too when the name would not fit beside the actions on one line: it
                    // then takes the whole width rather than a word a line.
                    readonly property bool isNarrow: content.width < 620
                        || nameLine.advanceWidth > content.width - 72 - headerActions.implicitWidth - 2 * columnSpacing
                    Layout.fillWidth: true
                    columns: isNarrow ? 2 : 3
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacing

                    LicenseIconView {
                        Layout.alignment: Qt.AlignTop
                        size: 72
                        source: pane.card.iconSource
                        initials: pane.card.initials
                    }

                    // A column rather than a layout: a layout keeps the height its wrapped texts
                    // had when first asked with no width, where every word takes a line.
                    Column {
                        id: titleColumn
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        // Takes what the actions leave, never more.
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        spacing: 8

                        Text {
                            id: nameText
                            objectName: "nameText"
                            width: titleColumn.width
                            text: pane.card.displayName
                            textFormat: Text.PlainText
                            font: Qt.font({ pixelSize: Theme.largeTitle.pixelSize, weight: Font.Bold })
                            color: palette.windowText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere

                            TextMetrics {
                                id: nameLine
                                font: nameText.font
                                text: nameText.text
                            }
                        }
                        Text {
                            objectName: "companyText"
                            width: titleColumn.width
                            text: pane.card.companyLine
                            textFormat: Text.PlainText
                            font: Theme.title3
                            color: Theme.secondary(palette)
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        }
                        TagRow {
                            objectName: "tagRow"
                            width: titleColumn.width
                            tags: pane.card.tags
                        }
                    }

                    GlassContainer {
                        id: headerActions
                        objectName: "headerActions"
                        Layout.alignment: Qt.AlignTop
                        Layout.columnSpan: header.isNarrow ? 2 : 1
                        spacing: 10

                        Row {
                            spacing: 8

                            GlassPillButton {
                                objectName: "pinButton"
                                //: Button: pins the license to the top of the list; "Pinned" once it is.
                                text: pane.card.isFavorite ? qsTr("Pinned") : qsTr("Pin")
                                symbol: pane.card.isFavorite ? "star.fill" : "star"
                                // One control, on or off, rather than two names.
                                //: Accessible name of the button that pins the license to the top of the list (a verb).
                                Accessible.name: qsTr("Pin")
                                Accessible.checkable: true
                                Accessible.checked: pane.card.isFavorite
                                onClicked: {
                                    pane.authentication.resetAutoLockTimer()
                                    pane.store.toggleFavorite(pane.card.id)
                                }
                            }
                            GlassPillButton {
                                objectName: "editButton"
                                //: Button: opens the license in the editor.
                                text: qsTr("Edit")
                                symbol: "pencil"
                                onClicked: {
                                    pane.authentication.resetAutoLockTimer()
                                    pane.store.beginEdit(pane.card.id)
                                }
                            }
                            GlassPillButton {
                                objectName: "deleteButton"
                                //: Button: deletes the license.
                                text: qsTr("Delete")
                                symbol: "trash"
                                onClicked: deleteAlert.open()
                            }
                        }
                    }
                }

                Item {
                    objectName: "keyCard"
                    Layout.fillWidth: true
                    implicitHeight: keyColumn.implicitHeight + 36

                    GlassSurface {
                        anchors.fill: parent
                        cornerRadius: 20
                        tint: Theme.withOpacity(palette.highlight, 0.08)
                        interactive: false
                    }

                    ColumnLayout {
                        id: keyColumn
                        anchors.fill: parent
                        anchors.margins: 18
                        spacing: 12

                        RowLayout {
                            Layout.fillWidth: true

                            SymbolLabel {
                                Layout.alignment: Qt.AlignVCenter
                                symbol: "key.fill"
                                text: qsTr("License Key")
                                font: Theme.headline
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            GlassContainer {
                                Layout.alignment: Qt.AlignVCenter
                                spacing: 10

                                Row {
                                    spacing: 8

                                    GlassPillButton {
                                        objectName: "revealButton"
                                        enabled: pane.card.hasLicenseKey
                                        //: Button: shows the masked value, or masks it again.
                                        text: pane.revealKey ? qsTr("Hide") : qsTr("Reveal")
                                        symbol: pane.revealKey ? "eye.slash" : "eye"
                                        onClicked: pane.toggleReveal()
                                    }
                                    GlassPillButton {
                                        objectName: "copyButton"
                                        enabled: pane.card.hasLicenseKey
                                        //: Button: copies the value to the clipboard; "Copied" for a moment afterwards.
                                        text: pane.isKeyCopied ? qsTr("Copied") : qsTr("Copy")
                                        symbol: pane.isKeyCopied ? "checkmark.circle.fill" : "doc.on.doc"
                                        onClicked: pane.copyKey()
                                    }
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: keyText.implicitHeight + 28
                            radius: 8
                            color: Theme.quaternaryFill(palette)

                            TextEdit {
                                id: keyText
                                objectName: "keyText"
                                anchors.fill: parent
                                anchors.margins: 14
                                text: ViewPresentation.keyText(pane.revealKey, pane.revealedKeyValue, pane.card.hasLicenseKey)
                                textFormat: TextEdit.PlainText
                                font.family: Theme.monospaceFamily
                                font.pixelSize: Theme.title3.pixelSize
                                color: palette.windowText
                                selectionColor: palette.highlight
                                selectedTextColor: palette.highlightedText
                                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                                readOnly: true
                                selectByMouse: true
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: infoRows
                    Layout.fillWidth: true
                    spacing: 16
                    // One title column for all rows, as wide as the widest title in the
                    // user's language (up to a third of the pane), never narrower than 92.
                    readonly property real titleWidth: Math.min(Math.max(92, emailRow.titleImplicitWidth,
                                                                         websiteRow.titleImplicitWidth,
                                                                         purchasedRow.titleImplicitWidth,
                                                                         renewalRow.titleImplicitWidth,
                                                                         updatedRow.titleImplicitWidth),
                                                                width / 3)

                    InfoRow {
                        id: emailRow
                        objectName: "emailRow"
                        Layout.fillWidth: true
                        titleWidth: infoRows.titleWidth
                        clipboard: pane.clipboard
                        //: The email address of the account the license belongs to.
                        title: qsTr("Email")
                        icon: "envelope"
                        value: pane.card.email
                        copyValue: pane.card.email
                    }
                    InfoRow {
                        id: websiteRow
                        objectName: "websiteRow"
                        Layout.fillWidth: true
                        titleWidth: infoRows.titleWidth
                        clipboard: pane.clipboard
                        title: qsTr("Website")
                        icon: "globe"
                        value: pane.card.website
                        copyValue: pane.card.website
                    }
                    InfoRow {
                        id: purchasedRow
                        objectName: "purchasedRow"
                        Layout.fillWidth: true
                        titleWidth: infoRows.titleWidth
                        clipboard: pane.clipboard
                        //: The date the license was bought.
                        title: qsTr("Purchased")
                        icon: "cart"
                        value: pane.card.purchasedText
                    }
                    InfoRow {
                        id: renewalRow
                        objectName: "renewalRow"
                        Layout.fillWidth: true
                        titleWidth: infoRows.titleWidth
                        clipboard: pane.clipboard
                        //: Detail pane: the date the license is renewed.
                        title: qsTr("Renewal")
                        icon: "calendar"
                        value: pane.card.renewalText
                        hint: pane.card.renewalHint
                        hintColor: pane.card.isRenewalPast ? Theme.destructive(palette)
                                   : pane.card.isRenewalSoon ? Theme.warning(palette) : Theme.secondary(palette)
                    }
                    InfoRow {
                        id: updatedRow
                        objectName: "updatedRow"
                        Layout.fillWidth: true
                        titleWidth: infoRows.titleWidth
                        clipboard: pane.clipboard
                        //: The date the record was last changed.
                        title: qsTr("Updated")
                        icon: "clock"
                        value: pane.card.updatedText
                    }
                }

                ColumnLayout {
                    id: detailsSection
                    objectName: "detailsSection"
                    // Wide enough for the common names, such as "Registration E-mail".
                    readonly property real titleWidth: 150
                    Layout.fillWidth: true
                    visible: pane.card.details.length > 0
                    spacing: 16

                    SymbolLabel {
                        symbol: "list.bullet"
                        //: Extra named fields of a license, such as "Seats".
                        text: qsTr("Details")
                        font: Theme.headline
                    }
                    Repeater {
                        objectName: "detailRows"
                        model: pane.card.details

                        DetailLine {
                            clipboard: pane.clipboard
                            authentication: pane.authentication
                            titleWidth: detailsSection.titleWidth
                        }
                    }
                }

                ColumnLayout {
                    id: filesSection
                    objectName: "filesSection"
                    Layout.fillWidth: true
                    visible: pane.card.files.length > 0
                    spacing: 12

                    SymbolLabel {
                        symbol: "paperclip"
                        text: qsTr("Files")
                        font: Theme.headline
                    }
                    Repeater {
                        objectName: "fileRows"
                        model: pane.card.files

                        RowLayout {
                            id: fileRow
                            required property var modelData
                            required property int index
                            objectName: "fileRow" + index
                            Layout.fillWidth: true
                            spacing: 10

                            Label {
                                Layout.fillWidth: true
                                text: fileRow.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font: Theme.body
                            }
                            Label {
                                text: fileRow.modelData.sizeText
                                textFormat: Text.PlainText
                                font: Theme.body
                                color: Theme.secondary(palette)
                            }
                            GlassPillButton {
                                objectName: "openFileButton"
                                text: qsTr("Open")
                                Accessible.name: qsTr("Open %1").arg(fileRow.modelData.name)
                                onClicked: {
                                    pane.authentication.resetAutoLockTimer()
                                    pane.fileActions.open(pane.card.id, fileRow.index)
                                }
                            }
                            GlassPillButton {
                                objectName: "saveFileButton"
                                text: qsTr("Save…")
                                Accessible.name: qsTr("Save %1").arg(fileRow.modelData.name)
                                onClicked: {
                                    pane.authentication.resetAutoLockTimer()
                                    saveFileChooser.row = fileRow.index
                                    saveFileChooser.currentFile = pane.fileActions.suggestedTarget(pane.card.id, fileRow.index)
                                    saveFileChooser.open()
                                }
                            }
                        }
                    }

                    FileChooser {
                        id: saveFileChooser
                        property int row: -1
                        title: qsTr("Save File")
                        fileMode: FileChooser.SaveFile
                        onAccepted: pane.fileActions.saveTo(pane.card.id, row, file)
                    }
                }

                ColumnLayout {
                    objectName: "notesSection"
                    Layout.fillWidth: true
                    visible: pane.card.notes.length > 0
                    spacing: 8

                    SymbolLabel {
                        symbol: "note.text"
                        //: Free text kept with a license.
                        text: qsTr("Notes")
                        font: Theme.headline
                    }
                    TextEdit {
                        objectName: "notesText"
                        Layout.fillWidth: true
                        text: pane.card.notes
                        textFormat: TextEdit.PlainText
                        font: Theme.body
                        color: palette.windowText
                        selectionColor: palette.highlight
                        selectedTextColor: palette.highlightedText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        readOnly: true
                        selectByMouse: true
                    }
                }
            }
        }
    }

    MessageAlert {
        id: deleteAlert
        objectName: "deleteAlert"
        title: ViewPresentation.deleteTitle(pane.card.displayName)
        message: qsTr("This license entry will be permanently removed.")
        cancelText: qsTr("Cancel")
        //: Button: deletes the license.
        actionText: qsTr("Delete")
        isDestructive: true
        onActionChosen: pane.store.deleteItem(pane.card.id)
    }
}
