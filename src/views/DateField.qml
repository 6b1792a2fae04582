import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls
import QtQuick.Layouts

// A calendar date without a time of day: a button with the abbreviated date that opens a
// month calendar, any month of any year, by mouse or keyboard (arrows by day and week,
// PageUp/PageDown by month, with Shift by year, Return to choose, Escape to close), or a
// typed date. It never sets its own date: a pick is reported through `picked`, and the
// owner's binding brings the new date back.
// Dates from C++ (QDate) arrive as midnight UTC, hence the UTC reads.
GlassButton {
    id: field

    property date date
    // The date as the user reads it, such as "Apr 25, 2024"; formatted by the owner.
    property string dateText
    readonly property alias calendar: popup

    signal picked(date date)

    implicitWidth: Math.max(140, implicitContentWidth + 28)
    text: dateText
    Accessible.name: dateText
    Accessible.description: qsTr("Choose a date")
    onClicked: popup.open()
    Keys.onSpacePressed: popup.open()
    Keys.onDownPressed: popup.open()

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        SymbolLabel {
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

        // The day the keys are on (its month is the one shown); starts at the date each time
        // the calendar opens.
        property int month: 0
        property int year: 2001
        property int day: 1

        function showMonth(offset) {
            moveTo(CalendarKeys.monthsLater(year, month + 1, day, offset))
        }
        function moveTo(date) {
            year = date.getUTCFullYear()
            month = date.getUTCMonth()
            day = date.getUTCDate()
        }
        function choose(date) {
            field.picked(date)
            popup.close()
            field.forceActiveFocus()
        }

        y: field.height + 4
        // Kept inside the window, over the button if there is no room below it.
        margins: 8
        padding: 10
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onAboutToShow: moveTo(field.date)
        onOpened: keyArea.forceActiveFocus()
        onClosed: dateInput.text = ""

        background: Rectangle {
            radius: 10
            color: field.palette.base
            border.width: 1
            border.color: Theme.withOpacity(field.palette.windowText, 0.15)
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    text: grid.title
                    textFormat: Text.PlainText
                    font: Theme.headline
                    color: field.palette.windowText
                }
                GlassCircleButton {
                    objectName: "previousYearButton"
                    size: 26
                    symbolSize: 16
                    symbol: mirrored ? "chevron.right.2" : "chevron.left.2"
                    toolTip: qsTr("Previous Year")
                    onClicked: popup.showMonth(-12)
                }
                GlassCircleButton {
                    objectName: "previousMonthButton"
                    size: 26
                    symbolSize: 16
                    symbol: mirrored ? "chevron.right" : "chevron.left"
                    toolTip: qsTr("Previous Month")
                    onClicked: popup.showMonth(-1)
                }
                GlassCircleButton {
                    objectName: "nextMonthButton"
                    size: 26
                    symbolSize: 16
                    symbol: mirrored ? "chevron.left" : "chevron.right"
                    toolTip: qsTr("Next Month")
                    onClicked: popup.showMonth(1)
                }
                GlassCircleButton {
                    objectName: "nextYearButton"
                    size: 26
                    symbolSize: 16
                    symbol: mirrored ? "chevron.left.2" : "chevron.right.2"
                    toolTip: qsTr("Next Year")
                    onClicked: popup.showMonth(12)
                }
            }

            TextField {
                id: dateInput
                objectName: "dateInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Type a date, such as 2019-03-15")
                //: Accessible name of a date text field.
                Accessible.name: qsTr("Date")
                font: Theme.body
                onAccepted: {
                    const typed = CalendarKeys.parse(text)
                    if (typed)
                        popup.choose(typed)
                }
            }

            // The calendar's delegates read the field's state; on Qt 6.4 bound delegates lose
            // their model data, so the unbound reads are declared rather than flagged.
            // qmllint disable unqualified
            DayOfWeekRow {
                Layout.fillWidth: true
                delegate: Text {
                    required property string shortName
                    text: shortName
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary(field.palette)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The calendar's keys; the grid itself takes only clicks.
            Item {
                id: keyArea
                objectName: "calendarKeys"
                Layout.fillWidth: true
                implicitWidth: grid.implicitWidth
                implicitHeight: grid.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.Table
                Accessible.name: grid.title
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        popup.choose(new Date(Date.UTC(popup.year, popup.month, popup.day)))
                        event.accepted = true
                        return
                    }
                    const target = CalendarKeys.moved(popup.year, popup.month + 1, popup.day, event.key,
                                                      event.modifiers & Qt.ShiftModifier, grid.mirrored)
                    if (target) {
                        popup.moveTo(target)
                        event.accepted = true
                    }
                }

            MonthGrid {
                id: grid
                objectName: "monthGrid"
                anchors.fill: parent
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
                    readonly property bool isKeyDay: keyArea.activeFocus && day === popup.day
                                                     && month === popup.month && year === popup.year

                    implicitWidth: 32
                    implicitHeight: 28
                    radius: 6
                    color: isSelected ? field.palette.highlight : "transparent"
                    opacity: month === grid.month ? 1 : 0.35
                    border.width: isKeyDay ? 2 : 0
                    border.color: isSelected ? field.palette.highlightedText : field.palette.highlight

                    Text {
                        anchors.centerIn: parent
                        text: cell.day.toLocaleString(Qt.locale(), "f", 0)
                        textFormat: Text.PlainText
                        font: Qt.font({ pixelSize: 13, weight: cell.today ? Font.Bold : Font.Normal })
                        color: cell.isSelected ? field.palette.highlightedText
                                               : cell.today ? field.palette.highlight : field.palette.windowText
                    }
                }

                onClicked: (date) => popup.choose(date)
                // qmllint enable unqualified
            }
            }
        }
    }
}
