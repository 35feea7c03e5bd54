import QtQuick
import Kit

// An upgrade or a manager: picture, name, effect, price and the button that buys it.
Card {
    id: row

    property bool darkEnergy: false
    property alias buttonKey: buy.key
    property alias buttonTone: buy.tone
    property alias buttonIcon: buy.icon

    width: parent ? parent.width : 0
    height: 204

    IconTile { objectName: "m_icon"; x: 20; y: 20; size: 164 }
    Column {
        x: 208
        anchors.verticalCenter: parent.verticalCenter
        width: buy.x - x - 16
        spacing: 4

        Heading { objectName: "m_name"; width: parent.width; size: 40 }
        Paragraph { objectName: "m_description"; centered: false; size: Theme.small; maximumLineCount: 2; lineHeight: 0.9 }
        PriceTag {
            size: 34
            icon: row.darkEnergy ? "art/icons/investors" : Theme.coin
            color: row.darkEnergy ? Theme.violet : Theme.gold
        }
    }
    Button {
        id: buy
        objectName: "m_buy_button"
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 124
        iconSize: 52
        textSize: 40
        tone: "gold"
        key: "BUY"
    }
}
