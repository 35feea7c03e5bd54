import QtQuick
import Kit

// Buys one for gold, or uses one that the player has in store.
Item {
    property alias buyTone: buy.tone
    property alias buyIcon: buy.icon

    height: 116

    Button { id: buy; objectName: "m_buy_button"; anchors.fill: parent; tone: "gold"; icon: "art/icons/mind_crystal" }
    Button {
        objectName: "m_free_button"
        visible: false
        anchors.fill: parent
        key: "SHOP_USE"

        Badge { objectName: "m_free_count_text"; x: parent.width - width + 8; y: -18 }
    }
}
