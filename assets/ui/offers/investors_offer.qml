import QtQuick
import Kit

Popup {
    closable: true
    windowWidth: 940
    titleKey: "INVESTORS_PACK_TITLE"

    Hero {
        height: 380
        source: "art/shop/offer_investors"
        Discount { x: parent.width - width - 10; y: 30 }
    }
    Rewards {}
    TimeLeft {}
    BuyButton { anchors.horizontalCenter: parent.horizontalCenter }
}
