import QtQuick
import Kit

Well {
    id: pack
    property alias key: name.key

    width: parent.width
    height: 280
    color: Theme.surfaceLow

    Heading { id: name; x: 26; y: 12; width: parent.width - 52; size: Theme.body; color: Theme.violet }
    Tiles { x: 14; y: 74; room: pack.width - 290; tileWidth: room / 4 }
    BuyButton { x: parent.width - width - 20; anchors.verticalCenter: parent.verticalCenter; width: 240; height: 130; priceSize: 42 }
}
