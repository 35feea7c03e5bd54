import QtQuick
import Engine
import Kit

// The frame of an event's screen over the main screen: the round's name, countdown and chips, the way out and the
// milestones on top, the ways to the tasks, the shop, the help, the leaderboard and the offers below them, and the
// factor's tooltip. The event's board is its content, in the middle of the room that is left; what the board brings
// in front of it (its popups and flights) comes in `places`, under the way into a minigame and the rules.
Item {
    id: screen

    // The event, "slot" or "dice": the offers' pictures are its own, and so is the shade of what comes in front.
    property string event: "slot"
    readonly property string art: "art/" + event + "/"
    property string titleKey
    property string chipIcon
    // The backdrop's colours, from the top down.
    property color topColor
    property color middleColor
    property color bottomColor
    property int offerWidth: 200
    property int offerSpacing: 12
    // Where the factor's tooltip shows: over the board.
    property real factorTooltipY
    // The milestones' bar, where chips fly to.
    readonly property Item bar: progressBar
    // The board, under the factor's tooltip; what goes over it; and what the board brings in front of the screen.
    default property alias content: boardPlace.data
    property alias overBoard: overBoardPlace.data
    property alias places: placesPlace.data

    anchors.fill: parent

    Backdrop { maximumFade: 0.9 }
    Item {
        objectName: "m_window"
        anchors.fill: parent

        TouchArea { anchors.fill: parent; blocker: true }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: screen.topColor }
                GradientStop { position: 0.55; color: screen.middleColor }
                GradientStop { position: 1; color: screen.bottomColor }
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
                key: screen.titleKey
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

                Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 52; source: screen.chipIcon }
                Figure { objectName: "m_chips_value"; x: 68; width: parent.width - 82; height: parent.height; size: Theme.body; centered: true; color: Theme.gold }
            }
            CloseButton { objectName: "m_close"; x: parent.width - width - 28; y: 40 }

            SlotProgressBar { id: progressBar; objectName: "m_progress_bar"; x: 40; y: 230; width: 1000; chipIcon: screen.chipIcon }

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
                spacing: screen.offerSpacing

                TouchArea {
                    objectName: "m_trigger_offer"
                    width: screen.offerWidth
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: screen.art + "trigger_offer" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_trigger_offer_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
                TouchArea {
                    objectName: "m_checkout_booster"
                    width: screen.offerWidth
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: screen.art + "booster" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_checkout_booster_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
            }

            Item { id: boardPlace; anchors.fill: parent }

            Well {
                objectName: "m_factor_tooltip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: screen.factorTooltipY
                width: reason.visible ? 760 : 420
                height: reason.visible ? 150 : 110
                opacity: 0

                Figure { objectName: "m_factor_tooltip_value"; anchors.fill: parent; size: Theme.hero; centered: true; color: Theme.violet }
                Paragraph { id: reason; objectName: "m_factor_tooltip_reason"; x: 24; y: 12; width: parent.width - 48; height: parent.height - 24; key: "EVENT_FACTOR_LOCKED"; color: Theme.text; visible: false }
            }

            Item { id: overBoardPlace; anchors.fill: parent }
        }

        Item { id: placesPlace; anchors.fill: parent }

        // On the way into a minigame.
        Item {
            objectName: "m_minigame_transition"
            anchors.fill: parent
            visible: false

            Dim { event: screen.event }
            Rays { anchors.centerIn: parent; size: 900 }
            Icon { objectName: "m_minigame_transition_icon"; anchors.centerIn: parent; size: 420 }
        }

        // How to play comes here at the first press of its button (slot_rules.qml, dice_rules.qml).
        Item { objectName: "m_rules_place"; anchors.fill: parent }
    }
}
