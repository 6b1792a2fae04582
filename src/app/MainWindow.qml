import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantorel
import Vantorel.Style

// The main window: the lock screen while the vault is locked, the vault once unlocked
// (nothing of the vault stays in the item tree while locked), or the panel's content for
// screenshots. Tinted with the chosen accent, in the chosen colour scheme.
ApplicationWindow {
    id: window

    required property VantorelApp app
    required property LicenseStore store
    required property AuthenticationManager authentication
    required property LaunchAtLoginManager launchAtLogin
    required property AppSettings settings
    required property ClipboardActions clipboard
    required property LicenseFileActions fileActions
    required property DraftGuard drafts
    required property Appearance appearance

    //: The application's name; keep it unless your script writes it differently.
    title: qsTr("Vantorel")
    // The sizes it asks for; VantorelApp fits them to the screen (a small screen, a scale of
    // 2), where the content scrolls.
    minimumWidth: app.isMenuScreenshot ? 390 : 980
    minimumHeight: app.isMenuScreenshot ? 460 : 640
    width: minimumWidth
    height: minimumHeight

    palette: colours
    WindowPalette {
        id: colours
        isDark: window.appearance.isDark
        accent: window.appearance.accentColor
        // A window copies the palette it is given; give it again after every change.
        onChanged: window.palette = colours
    }
    WindowMirroring {
        window: window
    }
    color: palette.window

    // New License; an editor with unsaved changes is brought forward instead of emptied.
    Shortcut {
        sequence: "Ctrl+N"
        context: Qt.ApplicationShortcut
        onActivated: {
            window.drafts.newLicense()
            window.app.showMainWindow()
        }
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.app.quit()
    }
    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: window.app.showSettings()
    }

    // Said once in the window, not on stderr alone: without a tray the window is the way in.
    property bool trayNoticeDismissed: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            sourceComponent: window.app.isMenuScreenshot ? menuContent
                             : window.authentication.isUnlocked ? vaultContent : lockContent
        }

        Rectangle {
            objectName: "trayNotice"
            Layout.fillWidth: true
            implicitHeight: noticeRow.implicitHeight + 12
            visible: window.app.isTrayMissing && !window.trayNoticeDismissed
            color: Theme.quaternaryFill(palette)

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.withOpacity(Theme.separator(palette), 0.35)
            }

            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.leftMargin: Theme.padding
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacing

                SymbolIcon {
                    symbol: "info.circle"
                    size: 15
                    color: Theme.secondary(palette)
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("No system tray was found, so Vantorel quits when this window closes. Settings, Lock and Quit are in the main menu.")
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary(palette)
                    elide: Text.ElideRight
                }
                GlassCircleButton {
                    objectName: "dismissTrayNotice"
                    size: 24
                    symbolSize: 13
                    symbol: "xmark"
                    toolTip: qsTr("Dismiss")
                    onClicked: window.trayNoticeDismissed = true
                }
            }
        }
    }

    // Components a Loader builds read this file's ids; on Qt 6.4 a bound component cannot
    // be built by a Loader, so the unbound reads are declared here rather than flagged.
    // qmllint disable unqualified
    Component {
        id: lockContent
        AppLockView {
            authentication: window.authentication
            promptsByItself: !window.app.isWaitingToBeSeen
            onSettingsRequested: window.app.showSettings()
            onQuitRequested: window.app.quit()
        }
    }
    Component {
        id: vaultContent
        ContentView {
            store: window.store
            authentication: window.authentication
            settings: window.settings
            clipboard: window.clipboard
            fileActions: window.fileActions
            drafts: window.drafts
            onSettingsRequested: window.app.showSettings()
            onQuitRequested: window.app.quit()
        }
    }
    Component {
        id: menuContent
        TrayPanel {
            app: window.app
            store: window.store
            authentication: window.authentication
            launchAtLogin: window.launchAtLogin
            settings: window.settings
            clipboard: window.clipboard
            appearance: window.appearance
        }
    }
    // qmllint enable unqualified
}
