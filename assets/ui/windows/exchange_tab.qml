import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    Column {
        y: Math.max(0, (parent.height - height) / 2 - 20)
        width: parent.width
        spacing: 28

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Showcase { width: 340; height: 340; source: Theme.coin; shining: false }
            Icon { anchors.verticalCenter: parent.verticalCenter; size: 110; source: "art/icons/arrow_right" }
            Showcase { width: 340; height: 340; source: "art/rewards/power_crystals"; glow: Theme.tiles[1][0] }
        }
        Paragraph { key: "EXCHANGE_DESC" }
        Card {
            width: parent.width
            height: 520

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                spacing: Theme.gap

                Button { objectName: "m_decrease_button"; width: 140; tone: "blue"; textSize: Theme.hero; text: "−" }
                Well {
                    width: 380
                    height: 130

                    PriceTag { objectName: "m_power_crystals_to_create"; anchors.centerIn: parent; size: 72; color: Theme.text; icon: "art/icons/power_crystal" }
                }
                Button { objectName: "m_increase_button"; width: 140; tone: "blue"; textSize: Theme.hero; text: "+" }
            }
            Paragraph { y: 196; size: Theme.small; key: "EXCHANGE_PRICE" }
            PriceTag { objectName: "m_price"; anchors.horizontalCenter: parent.horizontalCenter; y: 244; size: 52; color: tint.visible ? Theme.red : Theme.gold }
            Button {
                id: create
                objectName: "m_create_power_crystals_button"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 346
                width: 560
                height: 140
                tone: "gold"
                key: "EXCHANGE_CREATE"
            }
            TouchArea { id: tint; objectName: "m_money_tint"; anchors.fill: create }
        }
    }
}
