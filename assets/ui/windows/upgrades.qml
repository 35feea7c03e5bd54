import QtQuick
import Kit

Panel {
    titleKey: "UPGRADES_TITLE"

    Tabs {
        Tab { objectName: "m_tab_button_energy"; key: "TAB_FOR_ENERGY" }
        Tab { objectName: "m_tab_button_dark_energy"; key: "TAB_FOR_INVESTORS" }
        Tab { objectName: "m_tab_button_crystals"; key: "TAB_FOR_CRYSTALS" }
    }
    OfferList {
        id: energy
        objectName: "m_energy_list"
        emptyKey: "UPGRADES_NONE_LEFT"

        OfferRow {
            property bool forGold: false
            property bool forAd: false

            objectName: "m_ads_upgrade_item"
            visible: false
            border.color: Theme.green
            buttonKey: ""
            buttonTone: forGold ? "gold" : "green"
            buttonIcon: forGold ? "art/icons/mind_crystal" : forAd ? "art/icons/play_ad" : ""
        }
        FastActivateRow { objectName: "m_energy_fast_activate"; descriptionKey: "UPGRADES_BUY_ALL_ENERGY" }
    }
    OfferList {
        objectName: "m_dark_energy_list"
        emptyKey: "UPGRADES_NONE_LEFT"

        FastActivateRow { objectName: "m_dark_energy_fast_activate"; descriptionKey: "UPGRADES_BUY_ALL_INVESTORS" }
    }
    CrystalsPage { objectName: "m_crystals_page"; visible: false; anchors.fill: energy }
}
