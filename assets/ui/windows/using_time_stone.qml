import QtQuick
import Kit

Popup {
    component Choice: Well {
        property alias key: explanation.key

        width: parent.width
        height: 190

        Paragraph { id: explanation; x: 28; y: 12; width: parent.width - 372; height: parent.height - 24; centered: false; size: 32; color: Theme.text }
    }

    titleKey: "TIME_TRAVEL_CLAIM"
    closable: true

    Showcase { height: 300; source: "art/scenes/time_machine"; glow: Theme.violet }
    PriceTag { objectName: "m_dark_energy_result2"; anchors.horizontalCenter: parent.horizontalCenter; size: 60; icon: "art/icons/investors" }
    Choice {
        key: "TIME_STONE_RESTART_DESC"
        Button { objectName: "m_use_button"; x: parent.width - 324; y: 30; width: 300; textSize: 40; key: "TIME_STONE_RESTART" }
    }
    Choice {
        key: "TIME_STONE_KEEP_DESC"
        Button { objectName: "m_use_crystals_button"; x: parent.width - 324; y: 30; width: 300; tone: "gold"; icon: "art/icons/mind_crystal" }
    }
}
