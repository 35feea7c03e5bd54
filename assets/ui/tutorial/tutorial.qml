import QtQuick
import Engine
import Kit

Item {
    id: overlay

    anchors.fill: parent

    Rectangle {
        id: tint
        objectName: "m_tint"
        anchors.fill: parent
        color: "#b005051a"
        onVisibleChanged: if (visible) dusk.restart()

        NumberAnimation { id: dusk; target: tint; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    Item { objectName: "m_lifted"; anchors.fill: parent }

    Item {
        id: message

        // The middle of what it speaks of. It stands on the side with more room, and leaves some for the hand.
        property real subjectY: 0

        objectName: "m_message"
        anchors.horizontalCenter: parent.horizontalCenter
        y: subjectY < overlay.height / 2 ? subjectY + 330 : subjectY - height - 330
        width: 1000
        height: Math.max(words.height + 72, 250)
        onVisibleChanged: if (visible) pop.restart()

        NumberAnimation { id: pop; target: message; property: "scale"; from: 0.8; to: 1; duration: 260; easing.type: Easing.OutBack }
        Card { anchors.fill: parent; radius: 48; border.width: 5; border.color: Theme.violet }
        Icon { x: 6; y: parent.height - height - 5; size: 320; source: "art/scenes/guide" }
        Column {
            id: words
            x: 336
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 40
            spacing: Theme.gap

            Paragraph { objectName: "m_text"; centered: false; size: 40; color: Theme.text }
            TapHint { objectName: "m_tap_hint"; centered: false }
        }
    }

    TouchArea { objectName: "m_filter"; anchors.fill: parent; blocker: true }

    // Its position is the fingertip.
    Item {
        id: hand

        property bool pointsRight: false
        property bool pointsDown: false
        property real back: 0

        objectName: "m_hand"

        Item {
            transform: Scale { xScale: hand.pointsRight ? -1 : 1; yScale: hand.pointsDown ? -1 : 1 }

            Icon { objectName: "m_image"; x: hand.back - 0.15 * size; y: hand.back - 0.1 * size; size: 200; source: "art/icons/hand" }
        }
        // The linter takes the starting value of a property that an animation drives for a second binding.
        SequentialAnimation on back { // qmllint disable property
            running: hand.visible
            loops: Animation.Infinite
            NumberAnimation { to: 30; duration: 480; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 280; easing.type: Easing.InQuad }
        }
    }
}
