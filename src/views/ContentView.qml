import QtQuick
import Vantorel

// The vault: sidebar and detail column.
Item {
    id: view

    required property LicenseStore store
    required property AuthenticationManager authentication
    required property AppSettings settings
    required property ClipboardActions clipboard

    LiquidGlassBackdrop {
        anchors.fill: parent
    }
    Text {
        anchors.centerIn: parent
        text: view.store.itemCount + " saved"
        color: palette.windowText
    }
}
