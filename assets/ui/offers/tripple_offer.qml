import QtQuick
import Kit

Popup {
    closable: true
    windowWidth: 980
    spacing: 18
    titleKey: "SMART_OFFERS_TRIPPLE_TITLE"

    Paragraph { key: "SMART_OFFERS_TRIPPLE_DESC"; size: Theme.small }
    TriplePack { objectName: "m_basic_pack"; key: "SMART_OFFERS_PACK_BASIC" }
    TriplePack { objectName: "m_standard_pack"; key: "SMART_OFFERS_PACK_STANDARD" }
    TriplePack { objectName: "m_premium_pack"; key: "SMART_OFFERS_PACK_PREMIUM" }
    Item {
        objectName: "m_bundle"
        width: parent.width
        height: 230

        BuyButton { anchors.horizontalCenter: parent.horizontalCenter; y: 60; height: 170; tone: "green" }
        Discount { x: parent.width - width; y: -10; scale: 0.8 }
    }
    Countdown { anchors.horizontalCenter: parent.horizontalCenter }
}
