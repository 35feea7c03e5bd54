import QtQuick
import Kit

// Tells of the permanent pass at the foot of another popup.
Card {
    width: parent.width
    height: 160
    tint: "#6a2a8f"
    border.color: Theme.gold

    Icon { x: 16; y: 20; size: 120; source: "art/rewards/no_ads_pass" }
    Heading { x: 148; y: 24; width: unlock.x - x - 12; size: Theme.body; key: "NO_ADS_PASS_HEADER" }
    PriceTag { objectName: "m_timer_view"; x: 148; y: 86; icon: "art/icons/clock"; size: Theme.small; color: Theme.text }
    Button {
        id: unlock
        objectName: "m_unlock_button"
        x: parent.width - width - 20
        y: 26
        width: 250
        height: Theme.touch
        tone: "gold"
        textSize: Theme.body
        key: "WORLD_UNLOCK"
    }
    Badge { objectName: "m_discount_image_container"; x: parent.width - width - 10; y: -18 }
}
