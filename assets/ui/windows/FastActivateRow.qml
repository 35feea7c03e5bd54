import QtQuick
import Kit

// The manager who buys every upgrade in reach.
Card {
    id: row

    property alias descriptionKey: description.key

    visible: false
    width: parent.width
    height: 170
    tint: Theme.tones.violet.lip

    IconTile { objectName: "m_icon"; x: 20; y: 20; size: 130; shade: 1 }
    Column {
        x: 174
        anchors.verticalCenter: parent.verticalCenter
        width: buy.x - x - 16

        Heading { objectName: "m_name"; width: parent.width; size: 40 }
        Paragraph { id: description; centered: false; size: Theme.small; maximumLineCount: 2; lineHeight: 0.9 }
    }
    Button {
        id: buy
        objectName: "m_buy_button"
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        height: 120
        textSize: 40
        key: "UPGRADES_BUY_ALL"
    }
}
