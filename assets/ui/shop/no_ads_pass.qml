import QtQuick
import Kit

Popup {
    component Benefit: Well {
        property alias icon: icon.source
        property alias key: words.key

        width: parent.width
        height: 110

        Icon { id: icon; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 80 }
        Paragraph { id: words; x: 120; width: parent.width - 140; height: parent.height; centered: false; size: 34; color: Theme.text }
    }

    titleKey: "NO_ADS_PASS_HEADER"
    closable: true
    spacing: 16

    Showcase {
        height: 360
        source: "art/rewards/no_ads_pass"

        Badge { objectName: "m_discount_image_container"; x: parent.width - width - 70; y: 50; scale: 1.5; rotation: 10 }
    }
    Benefit { icon: "art/rewards/ad_removal_pass"; key: "NO_ADS_PASS_BENEFIT_ADS" }
    Benefit { icon: "art/icons/gift"; key: "NO_ADS_PASS_BENEFIT_REWARDS" }
    Benefit { icon: "art/icons/rocket"; key: "NO_ADS_PASS_BENEFIT_BOOSTS" }
    Well {
        objectName: "m_gold_reward_container"
        width: parent.width
        height: 110

        Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 80; source: "art/icons/mind_crystal" }
        Figure { id: bonus; objectName: "m_value"; x: 120; height: parent.height; color: Theme.gold }
        Label { x: bonus.x + bonus.width + 14; width: parent.width - x - 20; height: parent.height; size: 34; objectName: "m_value_name" }
    }
    Item {
        width: parent.width
        height: 76

        PriceTag { objectName: "m_timer_view"; x: 20; anchors.verticalCenter: parent.verticalCenter; icon: "art/icons/clock"; color: Theme.text }
        Figure {
            objectName: "m_previous_price_text"
            x: parent.width - width - 20
            height: parent.height
            color: Theme.softText
            font.strikeout: true
        }
    }
    Button { objectName: "m_buy_button"; width: parent.width; height: 144; tone: "gold"; textSize: 54 }
}
