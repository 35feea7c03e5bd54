import QtQuick

OfferRow {
    titleKey: "SPECIAL_OFFER"

    Rewards {}
    BuyButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        Discount { x: parent.width - 40; anchors.verticalCenter: parent.verticalCenter }
    }
}
