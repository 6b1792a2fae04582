import QtQuick
import Vantorel
import Vantorel.Style
import QtQuick.Controls

// The window's main menu, at the end of its header as on a GNOME desktop: Settings, Lock and
// Quit, reachable without a tray. F10 opens it, as it opens the main menu of GNOME's apps.
AbstractButton {
    id: button
    objectName: "mainMenuButton"

    required property AuthenticationManager authentication

    signal settingsChosen()
    signal quitChosen()

    function openMenu() {
        menu.popup(button, button.width - menu.width, button.height + 4)
    }

    implicitWidth: 38
    implicitHeight: 38
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Main Menu")
    Keys.onReturnPressed: openMenu()
    Keys.onEnterPressed: openMenu()
    Keys.onSpacePressed: openMenu()
    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: qsTr("Main Menu")
    ToolTip.delay: 600
    onClicked: openMenu()

    Shortcut {
        sequence: "F10"
        onActivated: button.openMenu()
    }

    background: GlassSurface {
        cornerRadius: 12
        tint: Theme.withOpacity(palette.highlight, 0.08)
        interactive: true
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: button.pressed || button.hovered || menu.visible ? Theme.withOpacity(palette.windowText, 0.06)
                                                                    : "transparent"
        }
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 12
        }
    }
    contentItem: SymbolIcon {
        symbol: "line.3.horizontal"
        size: 18
        color: palette.windowText
    }

    Menu {
        id: menu
        objectName: "mainMenu"

        MenuItem {
            objectName: "settingsItem"
            text: qsTr("Settings\u2026")
            onTriggered: button.settingsChosen()
        }
        MenuItem {
            objectName: "lockItem"
            //: Menu item: locks the vault now (a verb).
            text: qsTr("Lock")
            enabled: button.authentication.isUnlocked
            onTriggered: button.authentication.lock()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "quitItem"
            text: qsTr("Quit")
            onTriggered: button.quitChosen()
        }
    }
}
