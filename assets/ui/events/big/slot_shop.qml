import QtQuick
import Kit

Popup {
    id: popup

    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"
    readonly property string art: "art/" + event + "/"
    readonly property string chip: art + (event === "dice" ? "ether" : "bitchip")
    readonly property string energy: art + (event === "dice" ? "dice" : "energy")

    titleKey: event === "dice" ? "DICE_SHOP_TITLE" : "SLOT_SHOP_TITLE"
    closable: true
    windowWidth: 980

    Well {
        width: parent.width
        height: 80

        Row {
            anchors.centerIn: parent
            spacing: 12

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 52; source: "art/icons/clock" }
            Figure { objectName: "m_shop_timer"; anchors.verticalCenter: parent.verticalCenter; width: 400; height: 56; size: 40 }
        }
    }
    Gloss {
        objectName: "m_checkout_offer_banner_container"
        visible: false
        width: parent.width
        height: 130
        tone: "violet"

        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 104; source: popup.art + "booster" }
        Label {
            objectName: "m_checkout_offer_title"
            x: 130
            y: 14
            width: parent.width - x - 20
            height: 56
            size: Theme.body
        }
        Figure { objectName: "m_checkout_offer_timer"; x: 130; y: 70; width: parent.width - x - 20; height: 46; size: 34 }
    }
    ScrollView {
        width: parent.width
        height: 1260

        Column {
            objectName: "m_conent_root"
            width: parent.width
            spacing: 16

            Template { objectName: "m_item_prototype"; ShopRow {} }
        }
    }
}
