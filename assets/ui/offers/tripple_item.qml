import QtQuick
import Kit

OfferRow {
    titleKey: "SMART_OFFERS_TRIPPLE_TITLE"

    Item {
        width: parent.width
        height: 180

        Icon { size: 180; source: "art/shop/offer_special" }
        Paragraph { x: 200; width: parent.width - 550; height: parent.height; centered: false; size: Theme.small; color: Theme.text; key: "SMART_OFFERS_TRIPPLE_DESC" }
        Button { objectName: "m_get_button"; anchors.right: parent.right; y: 25; width: 330; tone: "gold"; key: "SMART_OFFERS_GET" }
    }
}
