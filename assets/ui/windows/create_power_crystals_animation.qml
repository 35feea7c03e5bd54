import QtQuick
import Kit

Forging {
    clipName: "Exchange"
    duration: 1600
    ingredient: Theme.coin
    product: "art/rewards/power_crystals"
    glow: Theme.tiles[1][0]
    captionKey: "EXCHANGE_WORKING"
}
