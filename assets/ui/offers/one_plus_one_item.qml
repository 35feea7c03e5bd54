import QtQuick
import Kit

OfferRow {
    titleKey: "SMART_OFFERS_ONE_PLUS_ONE_TITLE"

    Item {
        width: parent.width
        height: 180

        Tiles { room: parent.width - 360; columns: 3 }
        Button { objectName: "m_get_button"; anchors.right: parent.right; y: 10; width: 330; tone: "gold"; key: "SMART_OFFERS_GET" }
    }
}
