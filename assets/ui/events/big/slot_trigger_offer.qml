import QtQuick
import Kit

Popup {
    id: popup

    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"
    readonly property string art: "art/" + event + "/"
    readonly property string chip: art + (event === "dice" ? "ether" : "bitchip")
    readonly property string energy: art + (event === "dice" ? "dice" : "energy")

    tone: "red"
    titleKey: event === "dice" ? "DICE_OFFER_TITLE" : "SLOT_OFFER_TITLE"
    closable: true

    Item {
        width: parent.width
        height: 460

        Rays { objectName: "m_rays_effect_root"; anchors.centerIn: parent; size: 600; tint: Theme.violet }
        Icon { objectName: "m_reward_icon_image"; anchors.centerIn: parent; size: 380; source: popup.art + "trigger_offer" }
        Gloss {
            objectName: "m_discount_container"
            visible: false
            x: parent.width - width - 10
            y: 20
            width: 190
            height: 96
            tone: "red"
            rotation: 8

            Figure { objectName: "m_value_percentage_text"; anchors.fill: parent; anchors.margins: 10; centered: true; size: 46 }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 120; source: popup.energy }
        Figure { objectName: "m_reward_amount_text"; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 300); height: 110; size: Theme.hero; color: Theme.gold }
    }
    Paragraph { width: parent.width; key: popup.event === "dice" ? "DICE_OFFER_TEXT" : "SLOT_OFFER_TEXT" }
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
    Button {
        id: buy
        objectName: "m_buy_button"
        anchors.horizontalCenter: parent.horizontalCenter
        tone: "gold"

        Figure {
            objectName: "m_buy_price"
            anchors.centerIn: parent
            width: parent.width - 40
            height: parent.height - 24
            centered: true
            size: 48
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.tiny
            color: buy.ink
        }
    }
}
