import QtQuick
import Engine
import Kit
import "../big"

// The dice event's screen over the main screen: the round's countdown and milestones on top, the board in the
// middle, the roll below it. The gift box, the mini slot, a prize, the rules and the tutorial (dice_tutorial.qml) come in front of it.
Item {
    id: screen

    anchors.fill: parent

    Backdrop { maximumFade: 0.9 }
    Item {
        objectName: "m_window"
        anchors.fill: parent

        TouchArea { anchors.fill: parent; blocker: true }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#0b3346" }
                GradientStop { position: 0.55; color: "#0c2b3d" }
                GradientStop { position: 1; color: "#06151f" }
            }
        }

        Item {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            width: 1080
            height: parent.height

            // The round: its name, its countdown and the way out.
            Heading {
                x: 40
                y: 44
                width: 700
                height: 80
                size: Theme.title
                key: "DICE_EVENT_TITLE"
            }
            Well {
                x: 40
                y: 134
                width: 360
                height: 64

                Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 44; source: "art/icons/clock" }
                Figure { objectName: "m_timer"; x: 66; width: parent.width - 80; height: parent.height; size: Theme.body; centered: true }
            }
            Well {
                x: 420
                y: 134
                width: 300
                height: 64

                Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 52; source: "art/dice/ether" }
                Figure { objectName: "m_chips_value"; x: 68; width: parent.width - 82; height: parent.height; size: Theme.body; centered: true; color: Theme.gold }
            }
            CloseButton { objectName: "m_close"; x: parent.width - width - 28; y: 40 }

            SlotProgressBar { id: bar; objectName: "m_progress_bar"; x: 40; y: 230; width: 1000; chipIcon: "art/dice/ether" }
            Item { objectName: "m_chips_target"; x: bar.x + 60; y: bar.y + 60; width: 1; height: 1 }

            // The ways to the tasks, the shop, the offers and the rules.
            Row {
                x: 40
                y: 372
                z: 5
                spacing: 12

                IconButton {
                    objectName: "m_tasks"
                    icon: "art/icons/goal"
                    tone: "green"
                    Badge { objectName: "m_tasks_badge"; x: parent.width - 46; y: -2; visible: false }
                }
                IconButton {
                    objectName: "m_shop"
                    icon: "art/icons/shop"
                    tone: "gold"
                    Badge { objectName: "m_shop_badge"; x: parent.width - 46; y: -2; visible: false }
                }
                IconButton { objectName: "m_help"; icon: "art/icons/info"; tone: "blue" }
                LeaderboardButton {}
                // The developer's popup, in a developer build only.
                IconButton { objectName: "m_debug_btn"; icon: "art/icons/settings"; tone: "slate"; visible: false }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 372
                spacing: 12

                TouchArea {
                    objectName: "m_trigger_offer"
                    width: 200
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: "art/dice/trigger_offer" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_trigger_offer_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
                TouchArea {
                    objectName: "m_checkout_booster"
                    width: 200
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: "art/dice/booster" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_checkout_booster_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
            }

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

            Well {
                objectName: "m_factor_tooltip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: play.y + 200
                width: reason.visible ? 760 : 420
                height: reason.visible ? 150 : 110
                opacity: 0

                Figure { objectName: "m_factor_tooltip_value"; anchors.fill: parent; size: Theme.hero; centered: true; color: Theme.violet }
                Paragraph { id: reason; objectName: "m_factor_tooltip_reason"; x: 24; y: 12; width: parent.width - 48; height: parent.height - 24; key: "EVENT_FACTOR_LOCKED"; color: Theme.text; visible: false }
            }
        }

        // Chips and dice that fly into the bar and the counter: from the prize of a popup, and from a tile.
        DiceRewardTweener { objectName: "m_etherchip_tweener"; anchors.fill: parent }
        DiceRewardTweener { objectName: "m_etherchip_field_tweener"; anchors.fill: parent }
        DiceRewardTweener { objectName: "m_dices_tweener"; anchors.fill: parent }
        DiceRewardTweener { objectName: "m_dices_field_tweener"; anchors.fill: parent }

        // The gift box that opens before its rewards (dice_gift.qml), the mini slot with its drum and multiplier wheel
        // (dice_mini_slot.qml) and one prize, of a gold tile or of the mini slot (dice_reward_popup.qml): each comes
        // here once the window is up.
        Item { objectName: "m_dice_gift_place"; anchors.fill: parent }
        Item { objectName: "m_mini_slot_place"; anchors.fill: parent }
        Item { objectName: "m_dice_reward_popup_place"; anchors.fill: parent }

        // On the way into a minigame.
        Item {
            objectName: "m_minigame_transition"
            anchors.fill: parent
            visible: false

            Dim {}
            Rays { anchors.centerIn: parent; size: 900 }
            Icon { objectName: "m_minigame_transition_icon"; anchors.centerIn: parent; size: 420 }
        }

        // How to play comes here at the first press of its button (dice_rules.qml).
        Item { objectName: "m_rules_place"; anchors.fill: parent }
    }
}
