import QtQuick
import Engine
import Kit

Item {
    id: column

    readonly property int step: runAll.height
    property bool scrolling: false

    component Arrow: TouchArea {
        property alias turn: picture.rotation

        width: parent.width
        height: Theme.touch

        Icon { id: picture; anchors.centerIn: parent; size: 60; source: "art/icons/arrow_right"; opacity: parent.pressed ? 0.6 : 1 }
    }

    anchors.fill: parent
    anchors.topMargin: 14
    anchors.bottomMargin: 10

    // A button that comes or goes makes the others slide to their places rather than jump.
    component Slide: Transition { NumberAnimation { properties: "y"; duration: 220; easing.type: Easing.OutQuad } }

    Column {
        id: pinned

        move: Slide {}

        SideButton { objectName: "m_event"; icon: "art/icons/calendar" }
        SideButton { objectName: "m_slot_event"; icon: "art/slot/side_button"; accent: Theme.gold }
        SideButton { objectName: "m_dice_event"; icon: "art/dice/side_button"; accent: Theme.green }
        SideButton { objectName: "m_leaderboard"; icon: "art/icons/leaderboard"; key: "SIDE_RANKS" }
        SideButton { objectName: "m_goals"; icon: "art/icons/goal"; key: "SIDE_GOALS" }
    }
    // The place of "run all" stays free, so that nothing jumps as it comes and goes.
    Item {
        objectName: "m_center"
        y: pinned.height
        width: parent.width
        height: runAll.y - y

        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }

        Well { visible: column.scrolling; anchors.fill: parent; anchors.margins: 4; radius: 40; opacity: 0.6 }
        Arrow { objectName: "m_scroll_up_button"; visible: column.scrolling; turn: -90 }
        Arrow { objectName: "m_scroll_down_button"; visible: column.scrolling; y: parent.height - height; turn: 90 }
        ScrollView {
            objectName: "m_scroll"
            anchors.fill: parent
            anchors.topMargin: column.scrolling ? Theme.touch : 0
            anchors.bottomMargin: anchors.topMargin
            locked: !column.scrolling
            move: Slide {}
            spacing: 0
            endPadding: 0

            SideButton { objectName: "m_speed_boost"; icon: "art/icons/rocket"; key: "SIDE_SPEED" }
            SideButton { objectName: "m_profit_boost"; icon: "art/icons/profit"; key: "SIDE_PROFIT" }
            SideButton { objectName: "m_free_gift"; icon: "art/icons/gift"; accent: Theme.gold }
            SideButton { objectName: "m_ad_reward"; icon: "art/icons/gift"; key: "SIDE_FREE"; accent: Theme.gold; fleeting: true }
            SideButton { objectName: "m_investors_bonus"; icon: "art/icons/investors"; key: "SIDE_BONUS"; accent: Theme.gold; fleeting: true }
            SideButton { objectName: "m_deal"; icon: "art/shop/offer_special"; key: "SIDE_DEAL"; accent: Theme.gold }
            SideButton { objectName: "m_smart_offer"; icon: "art/icons/offer"; accent: Theme.gold }
            SideButton { objectName: "m_event_small_deal"; icon: "art/shop/offer_event"; key: "SIDE_DEAL"; accent: Theme.gold }
            SideButton { objectName: "m_investors_deal"; icon: "art/shop/offer_investors"; key: "SIDE_DEAL"; accent: Theme.gold }
            SideButton { objectName: "m_express_warp"; icon: "art/rewards/time_warp_express"; key: "SIDE_WARP"; counted: true }
            SideButton { objectName: "m_cross_promo"; icon: "art/icons/sparkle"; key: "SIDE_PROMO"; accent: Theme.violet }
        }
    }
    SideButton { id: runAll; objectName: "m_run_all"; y: parent.height - height; accent: Theme.gold; counted: true; twoLines: true }
}
