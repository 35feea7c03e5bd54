import QtQuick
import Kit

ShopRow {
    tint: "#6a2a8f"
    border.color: Theme.gold
    picture: "art/rewards/no_ads_pass"
    titleKey: "NO_ADS_PASS_HEADER"
    descKey: "NO_ADS_PASS_SHORT_DESC"
    notes: Row {
        topPadding: 6
        spacing: 28

        PriceTag { objectName: "m_timer_view"; icon: "art/icons/clock"; size: Theme.small; color: Theme.text }
        PriceTag { objectName: "m_gold_reward_container"; icon: "art/icons/mind_crystal"; size: Theme.small }
    }

    Button { objectName: "m_buy_button"; width: parent.width; height: 116; tone: "gold" }
    TextButton { objectName: "m_more_button"; width: parent.width; key: "NO_ADS_PASS_MORE" }
}
