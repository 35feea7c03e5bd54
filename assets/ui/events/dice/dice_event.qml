import QtQuick
import Kit
import "../big"

// The dice event's screen over the main screen (EventWindow.qml): the round's countdown and milestones on top, the
// board in the middle, the roll below it. The gift box, the mini slot, a prize, the rules and the tutorial
// (dice_tutorial.qml) come in front of it.
EventWindow {
    id: screen

    event: "dice"
    titleKey: "DICE_EVENT_TITLE"
    chipIcon: "art/dice/ether"
    topColor: "#0b3346"
    middleColor: "#0c2b3d"
    bottomColor: "#06151f"
    factorTooltipY: play.y + 200
    places: [
        // Chips and dice that fly into the bar and the counter: from the prize of a popup, and from a tile.
        DiceRewardTweener { objectName: "m_etherchip_tweener"; anchors.fill: parent },
        DiceRewardTweener { objectName: "m_etherchip_field_tweener"; anchors.fill: parent },
        DiceRewardTweener { objectName: "m_dices_tweener"; anchors.fill: parent },
        DiceRewardTweener { objectName: "m_dices_field_tweener"; anchors.fill: parent },
        // The gift box that opens before its rewards (dice_gift.qml), the mini slot with its drum and multiplier
        // wheel (dice_mini_slot.qml) and one prize, of a gold tile or of the mini slot (dice_reward_popup.qml): each
        // comes here once the window is up.
        Item { objectName: "m_dice_gift_place"; anchors.fill: parent },
        Item { objectName: "m_mini_slot_place"; anchors.fill: parent },
        Item { objectName: "m_dice_reward_popup_place"; anchors.fill: parent }
    ]

    // Where the chips that a tile or a popup gave fly to, on the bar.
    Item { objectName: "m_chips_target"; x: screen.bar.x + 60; y: screen.bar.y + 60; width: 1; height: 1 }

    // The board, with its dice counter and factor; the roll below it.
    Item {
        id: play

        anchors.horizontalCenter: parent.horizontalCenter
        // In the middle of the room that a tall screen leaves below the buttons.
        y: 520 + Math.max(0, (parent.height - 520 - height - 40) / 2)
        width: 1080
        height: board.height + 230

        DiceBoard { id: board; objectName: "m_board"; anchors.horizontalCenter: parent.horizontalCenter; tiles: 0 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: board.height + 10
            width: parent.width - 80
            height: 44
            centered: true
            size: Theme.tiny
            color: Theme.text
            key: "DICE_HOLD_FOR_AUTO"
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height
            width: 620
            height: 160

            Button { objectName: "m_go"; anchors.fill: parent; tone: "green"; key: "DICE_GO"; textSize: Theme.hero }
            Button { objectName: "m_stop"; anchors.fill: parent; tone: "red"; key: "DICE_STOP"; textSize: Theme.hero; visible: false }
        }
    }
}
