import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Layouts

// One record in the tray panel: its icon, name (marked when it renews soon) and key (hidden
// until revealed), with pin, reveal and copy buttons. The revealed and "Copied" states go with
// the row, so a lock, which discards every row, hides every key.
Item {
    id: row

    required property LicenseStore store
    required property AuthenticationManager authentication
    required property ClipboardActions clipboard
    required property string licenseId
    required property string displayName
    required property string licenseKey
    required property bool isFavorite
    required property bool renewsSoon
    required property string initials
    required property string iconFilename
    required property real updatedAt

    property bool isRevealed: false
    // The row the panel list's keys are on.
    property bool isCurrent: false
    readonly property bool hasStoredKey: TrayPanelRowText.hasStoredKey(licenseKey)
    readonly property bool isDark: Theme.isDark(palette)

    implicitWidth: 390
    implicitHeight: content.implicitHeight + 20

    function copyKey() {
        if (!hasStoredKey)
            return
        authentication.resetAutoLockTimer()
        clipboard.copy(licenseKey)
        feedback.copied()
    }

    // A key selected with the mouse also leaves the primary selection with it.
    function hide() {
        isRevealed = false
        clipboard.clearSelection()
    }
    Component.onDestruction: if (isRevealed) clipboard.clearSelection()

    RevealAuthorization {
        id: reveal
        authentication: row.authentication
        onAuthorized: row.isRevealed = true
    }

    CopyFeedback {
        id: feedback
        clipboard: row.clipboard
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: displayName
    Accessible.description: renewsSoon ? qsTr("Renews soon") : ""

    Rectangle {
        objectName: "currentRowBackground"
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 8
        visible: row.isCurrent
        color: Theme.withOpacity(palette.highlight, 0.18)
        border.width: 2
        border.color: palette.highlight
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        LicenseIconView {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            size: 30
            initials: row.initials
            source: ViewPresentation.storedIconSource(row.iconFilename, row.updatedAt)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Item {
                id: nameLine
                Layout.fillWidth: true
                implicitHeight: nameText.implicitHeight

                Text {
                    id: nameText
                    objectName: "rowName"
                    anchors.left: parent.left
                    // The mark follows the name; a long name gives way to it.
                    width: Math.min(implicitWidth,
                                    nameLine.width - (renewsSoonMark.visible ? renewsSoonMark.width + 6 : 0))
                    text: row.displayName
                    textFormat: Text.PlainText
                    font: Theme.headline
                    color: palette.windowText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                RenewsSoonMark {
                    id: renewsSoonMark
                    // After the name as drawn, which an elided name leaves shorter than its item.
                    anchors.left: parent.left
                    anchors.leftMargin: Math.min(nameText.contentWidth, nameText.width) + 6
                    anchors.verticalCenter: nameText.verticalCenter
                    visible: row.renewsSoon
                }
            }
            TextEdit {
                id: keyLine
                objectName: "keyLine"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, keyMetrics.lineSpacing * 2)
                clip: true
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                text: TrayPanelRowText.keyLine(row.licenseKey, row.isRevealed)
                textFormat: TextEdit.PlainText
                font: Qt.font({ family: Theme.monospaceFamily, pixelSize: Theme.caption.pixelSize })
                color: row.hasStoredKey ? palette.windowText : Theme.secondary(palette)
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText

                FontMetrics {
                    id: keyMetrics
                    font: keyLine.font
                }
            }
        }

        Item {
            Layout.preferredWidth: 8
        }

        GlassCircleButton {
            objectName: "favoriteButton"
            size: 38
            symbol: row.isFavorite ? "star.fill" : "star"
            symbolColor: row.isFavorite ? (row.isDark ? "#ffd60a" : "#ffcc00") : Theme.secondary(palette)
            toolTip: row.isFavorite ? qsTr("Remove from favorites") : qsTr("Pin to favorites")
            Accessible.checkable: true
            Accessible.checked: row.isFavorite
            onClicked: {
                row.authentication.resetAutoLockTimer()
                row.store.toggleFavorite(row.licenseId)
            }
        }

        GlassCircleButton {
            objectName: "revealButton"
            size: 38
            symbol: row.isRevealed ? "eye.slash" : "eye"
            toolTip: row.isRevealed ? qsTr("Hide license key") : qsTr("Reveal license key")
            enabled: row.hasStoredKey
            onClicked: {
                if (row.isRevealed)
                    row.hide()
                else
                    reveal.request()
            }
        }

        GlassCircleButton {
            objectName: "copyButton"
            size: 38
            symbol: feedback.isCopied ? "checkmark.circle.fill" : "doc.on.doc"
            symbolColor: feedback.isCopied ? (row.isDark ? "#30d158" : "#34c759") : palette.windowText
            toolTip: feedback.isCopied ? qsTr("Copied") : qsTr("Copy license key")
            enabled: row.hasStoredKey
            onClicked: row.copyKey()
        }
    }
}
