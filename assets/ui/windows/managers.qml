import QtQuick
import Kit

Panel {
    titleKey: "MANAGERS_TITLE"

    Tabs {
        Tab { objectName: "m_tab_button_energy"; key: "TAB_FOR_ENERGY" }
        Tab { objectName: "m_tab_button_dark_energy"; key: "TAB_FOR_INVESTORS" }
    }
    OfferList { objectName: "m_energy_list"; buttonKey: "MANAGERS_HIRE"; emptyKey: "MANAGERS_NONE_LEFT" }
    OfferList { objectName: "m_dark_energy_list"; buttonKey: "MANAGERS_HIRE"; emptyKey: "MANAGERS_NONE_LEFT" }
}
