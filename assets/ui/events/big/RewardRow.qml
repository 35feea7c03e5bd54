import QtQuick
import Kit

// A milestone: the chips it needs, what it gives, and its progress or that it has been claimed.
Item {
    id: row

    property bool claimed: false
    property bool special: false

    width: parent ? parent.width : 800
    height: 250

    Card {
        anchors.fill: parent
        tint: row.special && !row.claimed ? Theme.tones.violet.lip : row.claimed ? Theme.cardLow : Theme.card
        border.color: selection.visible ? Theme.gold : row.special ? Theme.violet : Theme.edge
        border.width: selection.visible ? 6 : 3
        opacity: row.claimed ? 0.8 : 1
    }
    Item { id: selection; objectName: "m_selection"; visible: false }
    Heading {
        objectName: "m_description"
        x: 28
        y: 16
        width: parent.width * 0.4
        height: 52
        size: Theme.body
        color: row.special ? Theme.gold : Theme.text
    }
    Bar {
        objectName: "m_progress_fill"
        x: 28
        y: 78
        width: parent.width * 0.4
        height: 56
        tint: row.claimed ? Theme.tones.slate.top : Theme.underWhite("#17913f")

        Figure { objectName: "m_progress_value"; anchors.fill: parent; anchors.margins: 8; centered: true; size: 28 }
    }
    Icon {
        visible: row.claimed
        x: 28
        y: 150
        size: 70
        source: "art/icons/check"
    }
    Row {
        x: parent.width * 0.4 + 44
        width: parent.width - x - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Template { objectName: "m_item_template"; RewardCell { iconSize: 64 } }
    }
}
