import QtQuick
import Kit

Forging {
    clipName: "InvestorsAnim"
    duration: 2400
    ingredient: Theme.coin
    product: "art/rewards/investors_group"
    glow: Theme.violet
    captionKey: "TIME_TRAVEL_WORKING"
}
