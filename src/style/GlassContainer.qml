import QtQuick

// Groups glass shapes so the glass rendering blends them; the fallback adds nothing.
Item {
    property real spacing: 12
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
}
