import QtQuick
import Kit

Popup {
    id: offer
    property bool highlighted: false

    closable: true
    tone: highlighted ? "red" : "violet"
    windowWidth: 940
    titleKey: "SPECIAL_OFFER"

    Hero {
        source: "art/shop/offer_special"
        Discount { x: parent.width - width - 30; y: 30 }
    }
    Paragraph { objectName: "m_description_cheapest"; visible: false; key: "DEAL_2_DESC"; size: Theme.small }
    Paragraph { objectName: "m_description_ultimate"; visible: false; key: "DEAL_3_DESC"; size: Theme.small }
    Rewards {}
    TimeLeft {}
    BuyButton { anchors.horizontalCenter: parent.horizontalCenter }
}
