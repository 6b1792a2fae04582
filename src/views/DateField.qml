import QtQuick
import Vantorel
import QtQuick.Controls
import QtQuick.Layouts

// A calendar date without a time of day: a button with the abbreviated date that opens a
// month calendar, any month of any year. It never sets its own date: a pick is reported
// through `picked`, and the owner's binding brings the new date back.
// Dates from C++ (QDate) arrive as midnight UTC, hence the UTC reads.
LiquidGlassButton {
    id: field

    property date date
    // The date as the user reads it, such as "Apr 25, 2024"; formatted by the owner.
    property string dateText
    readonly property alias calendar: popup

    signal picked(date date)

    implicitWidth: Math.max(140, fieldLabel.implicitWidth + 28)
    text: dateText
    onClicked: popup.open()

    contentItem: Item {
        implicitWidth: fieldLabel.implicitWidth
        SymbolLabel {
            id: fieldLabel
            anchors.centerIn: parent
            symbol: "calendar"
            text: field.dateText
            font: Qt.font({ pixelSize: 13, weight: Font.Medium })
            color: field.palette.buttonText
        }
    }

    Popup {
        id: popup
        objectName: "calendarPopup"

        // The month on show; starts at the date's month each time the calendar opens.
        property int month: 0
        property int year: 2001

        function showMonth(offset) {
            const first = new Date(Date.UTC(year, month + offset, 1))
            year = first.getUTCFullYear()
            month = first.getUTCMonth()
        }

        y: field.height + 4
        // Kept inside the window, over the button if there is no room below it.
        margins: 8
        padding: 10
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onAboutToShow: {
            year = field.date.getUTCFullYear()
            month = field.date.getUTCMonth()
        }

        background: Rectangle {
            radius: 10
            color: field.palette.base
            border.width: 1
            border.color: Theme.withOpacity(field.palette.windowText, 0.15)
        }

        contentItem: ColumnLayout {
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    text: grid.title
                    font: Theme.headline
                    color: field.palette.windowText
                }
                LiquidGlassCircleButton {
                    objectName: "previousMonthButton"
                    size: 26
                    symbolSize: 16
                    symbol: "chevron.left"
                    toolTip: "Previous Month"
                    onClicked: popup.showMonth(-1)
                }
                LiquidGlassCircleButton {
                    objectName: "nextMonthButton"
                    size: 26
                    symbolSize: 16
                    symbol: "chevron.right"
                    toolTip: "Next Month"
                    onClicked: popup.showMonth(1)
                }
            }

            DayOfWeekRow {
                Layout.fillWidth: true
                locale: grid.locale
                delegate: Text {
                    required property string shortName
                    text: shortName
                    font: Theme.caption
                    color: Theme.secondary(field.palette)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            MonthGrid {
                id: grid
                objectName: "monthGrid"
                Layout.fillWidth: true
                implicitWidth: 7 * 32
                month: popup.month
                year: popup.year
                spacing: 0

                delegate: Rectangle {
                    id: cell

                    required property int day
                    required property int month
                    required property int year
                    required property bool today
                    readonly property bool isSelected: day === field.date.getUTCDate()
                                                       && month === field.date.getUTCMonth()
                                                       && year === field.date.getUTCFullYear()

                    implicitWidth: 32
                    implicitHeight: 28
                    radius: 6
                    color: isSelected ? field.palette.highlight : "transparent"
                    opacity: month === grid.month ? 1 : 0.35

                    Text {
                        anchors.centerIn: parent
                        text: cell.day
                        font: Qt.font({ pixelSize: 13, weight: cell.today ? Font.Bold : Font.Normal })
                        color: cell.isSelected ? field.palette.highlightedText
                                               : cell.today ? field.palette.highlight : field.palette.windowText
                    }
                }

                onClicked: (date) => {
                    field.picked(date)
                    popup.close()
                }
            }
        }
    }
}
