import QtQuick
import Kit

Popup {
    id: popup

    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"
    readonly property string art: "art/" + event + "/"
    readonly property string chip: art + (event === "dice" ? "ether" : "bitchip")
    readonly property string energy: art + (event === "dice" ? "dice" : "energy")

    tone: "gold"
    titleKey: event === "dice" ? "DICE_EVENT_NAME" : "SLOT_EVENT_NAME"
    closable: true

    Item {
        width: parent.width
        height: 420

        Rays { objectName: "m_rays_effect_root"; anchors.centerIn: parent; size: 560; tint: Theme.gold }
        Icon { anchors.centerIn: parent; size: 340; source: popup.art + "booster" }
    }
    Heading {
        objectName: "m_title_text"
        width: parent.width
        height: 80
        centered: true
        size: Theme.title
        color: Theme.gold
    }
    Paragraph { width: parent.width; key: popup.event === "dice" ? "DICE_OFFERS_CHECKOUT_TEXT" : "SLOT_OFFERS_CHECKOUT_TEXT" }
    Well {
        width: parent.width
        height: 92

        Row {
            anchors.centerIn: parent
            spacing: 12

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 56; source: "art/icons/clock" }
            Figure { objectName: "m_timer_view"; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 420); height: 60; size: 42 }
        }
    }
    Button { objectName: "m_redeem_button"; anchors.horizontalCenter: parent.horizontalCenter; tone: "gold"; key: "SLOT_OFFERS_REDEEM" }
}
