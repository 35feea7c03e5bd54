import QtQuick
import Engine
import Kit

// The gift box of a gift tile: it shakes, bursts open and shines for 1.7 s before its rewards are listed.
Item {
    id: gift

    anchors.fill: parent
    visible: false

    Clip {
        name: "Open"
        SequentialAnimation {
            PropertyAction { target: closed; property: "opacity"; value: 1 }
            PropertyAction { target: opened; property: "opacity"; value: 0 }
            PropertyAction { target: shine; property: "opacity"; value: 0 }
            PropertyAction { target: box; property: "scale"; value: 0.6 }
            NumberAnimation { target: box; property: "scale"; to: 1; duration: 250; easing.type: Easing.OutBack }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: box; property: "rotation"; to: -9; duration: 80 }
                NumberAnimation { target: box; property: "rotation"; to: 9; duration: 120 }
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 70 }
            }
            ParallelAnimation {
                NumberAnimation { target: closed; property: "opacity"; to: 0; duration: 120 }
                NumberAnimation { target: opened; property: "opacity"; to: 1; duration: 120 }
                NumberAnimation { target: shine; property: "opacity"; to: 1; duration: 200 }
                SequentialAnimation {
                    NumberAnimation { target: box; property: "scale"; to: 1.18; duration: 140; easing.type: Easing.OutQuad }
                    NumberAnimation { target: box; property: "scale"; to: 1; duration: 220; easing.type: Easing.InOutQuad }
                }
            }
            PauseAnimation { duration: 270 }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#d0070826"
        TouchArea { anchors.fill: parent; blocker: true }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: box.y - 170
        width: 900
        height: 100
        centered: true
        size: Theme.title
        color: Theme.gold
        key: "DICE_REWARD_GIFT_TITLE"
    }
    Rays { id: shine; anchors.centerIn: box; size: 820; opacity: 0 }
    Particles { anchors.centerIn: box; count: 16; reach: 460; emitting: gift.visible && opened.opacity > 0.5 }
    Item {
        id: box

        anchors.centerIn: parent
        width: 520
        height: 520

        Icon { id: closed; anchors.centerIn: parent; size: 480; source: "art/dice/gift_box" }
        Icon { id: opened; anchors.centerIn: parent; size: 520; source: "art/dice/gift_box_open"; opacity: 0 }
        // What the box holds, rising out of it as it opens; the window sets its picture.
        Icon {
            objectName: "m_prize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            size: 200
            opacity: opened.opacity
        }
    }
}
