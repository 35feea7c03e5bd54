import QtQuick
import Kit

Popup {
    closable: true
    titleKey: "TIME_WARP_EXPRESS"

    Showcase { source: "art/rewards/time_warp_express" }
    Paragraph { objectName: "m_message" }
    Button {
        id: buy
        objectName: "m_buy_button"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 150
        tone: "gold"

        PriceTag { anchors.centerIn: parent; icon: "art/icons/mind_crystal"; size: 54; color: buy.ink }
    }
}
