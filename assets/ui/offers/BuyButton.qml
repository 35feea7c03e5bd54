import QtQuick
import Kit

// Shows the store's price in "m_price", and the price it replaces, if any, in "m_former_price".
Button {
    id: button
    property int priceSize: 54

    objectName: "m_buy_button"
    width: 560
    height: 150
    tone: "gold"

    Column {
        anchors.centerIn: parent
        width: parent.width - 36
        spacing: -4

        Struck { objectName: "m_former_price"; width: parent.width; centered: true; size: Theme.body; color: button.ink }
        Figure { objectName: "m_price"; width: parent.width; centered: true; size: button.priceSize; color: button.ink }
    }
}
