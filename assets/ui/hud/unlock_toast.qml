import QtQuick
import Engine
import Kit

// It lies over the rows, and leaves the side buttons and the rows' own buttons free.
Item {
    id: screen

    property bool eventWorld: false

    anchors.fill: parent

    TouchArea {
        id: toast
        objectName: "m_holder"
        // Where the rows begin, beside the side column.
        x: 184
        y: parent.height - Theme.barHeight - height - (screen.eventWorld ? 240 : 40)
        width: parent.width - x - 290
        height: 160
        onVisibleChanged: if (visible) pop.restart()

        NumberAnimation { id: pop; target: toast; property: "scale"; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }
        Card { anchors.fill: parent; tint: Theme.tones.violet.lip; border.width: 5; border.color: Theme.gold }
        Rays { anchors.centerIn: picture; size: 190 }
        Icon { id: picture; objectName: "m_business_icon"; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 116 }
        Paragraph {
            objectName: "m_message"
            x: 156
            y: 14
            width: parent.width - x - 20
            height: parent.height - 28
            centered: false
            color: Theme.text
            font.weight: Font.ExtraBold
        }
        Figure { objectName: "m_count"; anchors.right: parent.right; anchors.rightMargin: 20; y: 10; size: Theme.tiny; color: Theme.gold }
    }
}
