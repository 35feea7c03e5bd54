import QtQuick
import Kit

Popup {
    titleKey: "CROSSPROMO_NAME_VORRINTH"
    closable: true

    Showcase { source: "art/scenes/sister_game" }
    Paragraph { key: "CROSSPROMO_DESC_VORRINTH"; size: 40; color: Theme.text }
    PriceTag { objectName: "m_reward_amount_text"; anchors.horizontalCenter: parent.horizontalCenter; icon: "art/icons/mind_crystal"; size: 72 }
    Button {
        objectName: "m_play_button"
        anchors.horizontalCenter: parent.horizontalCenter

        Badge { objectName: "m_claim_notification"; x: parent.width - 34; y: -16 }
    }
}
