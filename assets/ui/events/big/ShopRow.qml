import QtQuick
import Kit

// A pack of the event shop: what it gives, its limit and its price.
Item {
    id: row

    // "free", "ads", "hard" or "iap".
    property string kind: ""
    // The pack's own picture, as the event's model gives it; one by its kind without.
    property string picture: ""

    width: parent ? parent.width : 800
    height: 230

    Card {
        anchors.fill: parent
        tint: row.kind === "iap" ? Theme.card : Theme.cardLow
        border.color: buy.interactable && (row.kind === "free" || row.kind === "ads") ? Theme.green : Theme.edge
    }
    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        size: 150
        source: row.picture !== "" ? row.picture
              : row.kind === "free" ? "art/slot/pack_free" : row.kind === "ads" ? "art/slot/pack_ad"
              : row.kind === "hard" ? "art/slot/pack_gold_1" : "art/slot/pack_iap_2"
    }
    Heading {
        objectName: "m_description"
        x: 184
        y: 12
        width: side.x - x - 20
        height: 56
        size: Theme.body
    }
    Row {
        x: 184
        y: 64
        width: side.x - x - 12
        height: 140
        spacing: 4

        Template { objectName: "m_item_template"; RewardCell { iconSize: 72 } }
    }
    Gloss {
        objectName: "m_on_sale_root"
        visible: false
        x: -14
        y: -14
        width: 120
        height: 62
        tone: "red"
        rotation: -10

        Figure { objectName: "m_sale_value"; anchors.fill: parent; anchors.margins: 6; centered: true; size: 30 }
    }
    Column {
        id: side
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Button {
            id: buy
            objectName: "m_buy_button"
            width: 250
            height: 116
            tone: row.kind === "iap" ? "gold" : row.kind === "hard" ? "violet" : "green"

            Figure {
                objectName: "m_buy_price"
                anchors.centerIn: parent
                width: parent.width - 30
                height: parent.height - 24
                centered: true
                size: 38
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.tiny
                color: buy.ink
            }
            PriceTag {
                objectName: "m_gold_price"
                anchors.centerIn: parent
                icon: "art/icons/mind_crystal"
                size: 40
                color: buy.ink
            }
        }
        Item {
            objectName: "m_limit_root"
            width: 250
            height: 40

            Label { objectName: "m_limit_text"; anchors.fill: parent; centered: true; size: Theme.tiny; color: Theme.softText }
        }
    }
}
