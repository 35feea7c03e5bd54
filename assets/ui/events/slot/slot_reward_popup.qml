import QtQuick
import Kit
import "../big"

// The chips that the hacker safe gave, over the slot event's screen; made once the window is up.
Item {
    objectName: "m_reward_popup"
    anchors.fill: parent
    visible: false

    Dim { event: "slot" }
    Item {
        objectName: "m_reward_card"
        anchors.centerIn: parent
        width: 860
        height: 820

        Rays { anchors.centerIn: parent; anchors.verticalCenterOffset: -120; size: 760 }
        Card { anchors.fill: parent; anchors.topMargin: 200; radius: 48; border.width: 5 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 340; source: "art/slot/bitchip" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 400; width: parent.width - 80; height: 70; centered: true; key: "SLOT_MINIGAME_WON" }
        Figure { objectName: "m_reward_value"; anchors.horizontalCenter: parent.horizontalCenter; y: 480; width: parent.width - 80; height: 110; centered: true; size: Theme.hero; color: Theme.gold }
        Button { objectName: "m_reward_gather"; anchors.horizontalCenter: parent.horizontalCenter; y: 640; tone: "green"; key: "SLOT_COLLECT" }
    }
}
