import QtQuick
import QtQuick.Layouts
import Kit

Card {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 440
    tint: "#4a2f8f"

    Icon { objectName: "m_product_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 190 }
    Figure { objectName: "m_amount_text"; y: 200; width: parent.width; height: 66; centered: true; size: Theme.title }
    Label { x: 12; y: 260; width: parent.width - 24; height: 40; centered: true; size: Theme.tiny; minimumPixelSize: 20; color: Theme.softText; objectName: "m_amount_name" }
    Button { objectName: "m_buy_button"; x: 18; y: parent.height - height - 18; width: parent.width - 36; height: 116; tone: "gold" }
    Row {
        x: 12
        y: -10

        Badge { objectName: "m_popular_game_object"; visible: false; key: "SHOP_POPULAR" }
        Badge { objectName: "m_best_value_game_object"; visible: false; key: "SHOP_BEST_VALUE" }
    }
}
