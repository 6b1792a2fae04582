import QtQuick
import Vantorel
import Qt.labs.platform as Platform

// The desktop's own file chooser where the platform offers one (the XDG portal or the
// platform theme's), else Qt's. Once it closes, the window it belongs to takes the keyboard
// back (the window manager may give it to another window of ours), and a completion list
// Qt's chooser left open when a path was typed and Return pressed at once is closed.
Platform.FileDialog {
    id: chooser

    function giveBackKeyboard() {
        StrayPopups.closeAll()
        chooser.parentWindow?.requestActivate()
    }

    onAccepted: giveBackKeyboard()
    onRejected: giveBackKeyboard()
}
