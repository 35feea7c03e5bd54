import QtQuick
import Kit

Popup {
    titleKey: "PROFIT_BOOST_TITLE"
    closable: true

    Showcase { height: 340; source: "art/rewards/ad_watch_boost" }
    Heading { objectName: "m_headline"; width: parent.width; centered: true; size: 52; color: Theme.gold }
    Paragraph { objectName: "m_desc"; size: 38; color: Theme.text }
    AdButton { objectName: "m_show_ad_button" }
    Paragraph { objectName: "m_num_remain_text"; size: Theme.small }
    Well {
        objectName: "m_gold_offer"
        width: parent.width
        height: 160

        Paragraph { x: 28; y: 12; width: gold.x - 48; height: 136; centered: false; size: 32; key: "PROFIT_BOOST_FOR_GOLD" }
        Button {
            id: gold
            objectName: "m_use_crystals_button"
            x: parent.width - width - 22
            y: 20
            width: 260
            height: 120
            tone: "gold"
            icon: "art/icons/mind_crystal"
        }
    }
}
