import QtQuick
import Kit

// One message of the slot or dice tutorial, with its picture. It stands on the side of the screen with more room.
Item {
    id: message

    property real subjectY: 0
    property alias picture: art.source

    anchors.horizontalCenter: parent.horizontalCenter
    y: subjectY < parent.height / 2 ? Math.min(subjectY + 260, parent.height - height - 40) : Math.max(subjectY - height - 260, 40)
    width: 960
    height: Math.max(words.height + 72, 280)
    visible: false

    Card { anchors.fill: parent; radius: 48; border.width: 5; border.color: Theme.violet }
    Icon { id: art; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 230 }
    Column {
        id: words
        x: 276
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 40
        spacing: Theme.gap

        Paragraph { objectName: "m_text"; width: parent.width; centered: false; size: 40; color: Theme.text }
        TapHint { objectName: "m_tap_hint"; centered: false }
    }
}
