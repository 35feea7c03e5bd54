import QtQuick
import Kit

Popup {
    closable: true
    windowWidth: 940
    titleKey: "SPECIAL_OFFER"

    Hero { objectName: "m_first_time_image"; source: "art/shop/offer_starter" }
    Discount { anchors.horizontalCenter: parent.horizontalCenter }
    Rewards {}
    TimeLeft {}
    BuyButton { anchors.horizontalCenter: parent.horizontalCenter }
}
