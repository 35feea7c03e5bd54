import QtQuick
import Engine
import Kit

Panel {
    titleKey: "BAR_SHOP"

    component Counter: TouchArea {
        property alias icon: amount.icon

        width: amount.width + 44
        height: 76

        Well { anchors.fill: parent }
        PriceTag { id: amount; anchors.centerIn: parent; size: 42; color: Theme.text }
    }

    Row {
        x: parent.width - width - 130
        y: -104
        spacing: 14

        Counter { objectName: "m_multiplier_indicator"; icon: "art/rewards/multiplier" }
        Counter { objectName: "m_speed_up_boost_indicator"; icon: "art/rewards/speed_up" }
    }
    Tabs {
        id: tabs

        Tab { objectName: "m_boosters_tab_button"; key: "BOOSTERS" }
        Tab { objectName: "m_golds_tab_button"; key: "MIND_CRYSTALS" }
    }
    ScrollView {
        objectName: "m_scroll_rect"
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap
        endPadding: 48

        Well {
            objectName: "m_no_ads_hint"
            width: parent.width
            height: 110

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; size: 80; source: "art/rewards/ad_removal_pass" }
            Paragraph {
                x: 124
                width: parent.width - 148
                height: parent.height
                centered: false
                size: Theme.small
                key: "SHOP_NO_ADS_HINT"
            }
        }
    }
    Item {
        objectName: "m_free_gift_anchor"
        x: -Theme.margin
        y: parent.height - 190

        Button {
            objectName: "m_anchor_button"
            visible: false
            x: -width - 20
            width: 400
            icon: "art/shop/free_gift"
            key: "FREE_GIFT"
            textSize: Theme.body
        }
    }
}
