import QtQuick
import Kit

Forging {
    clipName: "Megatoken"
    duration: 1600
    ingredient: "art/icons/power_crystal"
    product: "art/rewards/reality_crystals"
    glow: Theme.gold
    captionKey: "MEGATOKEN_WORKING"
}
