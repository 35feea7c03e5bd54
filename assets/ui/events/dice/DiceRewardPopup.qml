import QtQuick
import Engine
import Kit

// One prize of the board: the gold of a tile, the wheel's or the drum's prize. `ending` is set by code when the
// player collects: "End" folds the card away; "EndEtherchip" first sends the prize up towards the counters.
Item {
    id: popup

    property string ending: ""
    property color vfxColor: Theme.gold

    anchors.fill: parent
    visible: false

    onEndingChanged: {
        folding.stop()
        flying.stop()
        if (ending === "") {
            card.opacity = 1
            card.scale = 1
            prize.anchors.verticalCenterOffset = 0
            prize.scale = 1
            prize.opacity = 1
        } else if (ending === "End") {
            folding.start()
        } else {
            flying.start()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#d0070826"
        TouchArea { anchors.fill: parent; blocker: true }
    }
    Item {
        id: card

        anchors.centerIn: parent
        width: 880
        height: 900

        Card { anchors.fill: parent; anchors.topMargin: 150; radius: 48; border.width: 5; border.color: popup.vfxColor }
        Gloss {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            width: parent.width - 230
            height: 118
            tone: "violet"

            Heading { anchors.fill: parent; anchors.leftMargin: 24; anchors.rightMargin: 24; centered: true; size: 54; key: "DICE_REWARD_TITLE" }
        }
        Item {
            id: stage
            y: 210
            width: parent.width
            height: 400

            Rays { objectName: "m_shine"; anchors.centerIn: parent; size: 560; tint: popup.vfxColor; opacity: 0.85 }
            Particles { anchors.centerIn: parent; count: 14; reach: 300; fall: 20; emitting: popup.visible && popup.ending === "" }
            Icon { id: prize; objectName: "m_icon"; anchors.centerIn: parent; size: 300 }
        }
        Figure {
            objectName: "m_value"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 620
            width: parent.width - 100
            height: 100
            centered: true
            size: Theme.hero - 8
            color: Theme.gold
        }
        Button { objectName: "m_gather_btn"; anchors.horizontalCenter: parent.horizontalCenter; y: 750; tone: "green"; key: "DICE_REWARD_GATHER" }
    }

    ParallelAnimation {
        id: folding
        NumberAnimation { target: card; property: "scale"; to: 0.82; duration: 300; easing.type: Easing.InBack }
        NumberAnimation { target: card; property: "opacity"; to: 0; duration: 300 }
    }
    SequentialAnimation {
        id: flying
        ParallelAnimation {
            NumberAnimation { target: prize; property: "anchors.verticalCenterOffset"; to: -760; duration: 1300; easing.type: Easing.InBack }
            NumberAnimation { target: prize; property: "scale"; to: 0.35; duration: 1300; easing.type: Easing.InQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: prize; property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: 400 }
        }
    }
}
