import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// One record in the sidebar list: icon, name, company or e-mail, tags, a mark for a renewal
// within the reminder days and a star for a favourite. Takes the model's display texts, so a
// list of any length stays cheap.
Item {
    id: row

    property string displayName
    property string subtitle
    property string tagLine
    property bool isFavorite: false
    property bool renewsSoon: false
    property string initials
    property string iconSource

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(54, content.implicitHeight)

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        LicenseIconView {
            anchors.verticalCenter: parent.verticalCenter
            size: 34
            source: row.iconSource
            initials: row.initials
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            // The marks follow the text; the texts give way first when the row is narrow.
            width: Math.min(Math.max(nameText.implicitWidth, subtitleText.implicitWidth,
                                     tagLineText.visible ? tagLineText.implicitWidth : 0),
                            content.width - 34 - content.spacing
                            - (renewsSoonMark.visible ? renewsSoonMark.width + content.spacing : 0)
                            - (star.visible ? star.width + content.spacing : 0))

            Text {
                id: nameText
                objectName: "nameText"
                width: parent.width
                text: row.displayName
                textFormat: Text.PlainText
                font: Theme.headline
                color: palette.windowText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: subtitleText
                objectName: "subtitleText"
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary(palette)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: tagLineText
                objectName: "tagLineText"
                width: parent.width
                visible: row.tagLine.length > 0
                text: row.tagLine
                textFormat: Text.PlainText
                font: Theme.caption2
                color: palette.highlight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        RenewsSoonMark {
            id: renewsSoonMark
            anchors.verticalCenter: parent.verticalCenter
            visible: row.renewsSoon
        }

        SymbolIcon {
            id: star
            objectName: "favoriteStar"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.isFavorite
            symbol: "star.fill"
            size: 14
            color: Theme.isDark(palette) ? "#ffd60a" : "#ffcc00"

            HoverHandler {
                id: starHover
            }
            ToolTip.visible: starHover.hovered
            //: Tool tip of the star on a pinned license.
            ToolTip.text: qsTr("Favorite")
            ToolTip.delay: 600
        }
    }
}
