import QtQuick
import Kit

Popup {
    id: popup

    property bool hasSpecial: false
    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"

    titleKey: "SLOT_REWARDS_TITLE"
    closable: true
    windowWidth: 980

    Well {
        width: parent.width
        height: 96

        Row {
            anchors.centerIn: parent
            spacing: 16

            Label { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 420); key: "SLOT_REWARDS_YOUR_CHIPS"; color: Theme.softText }
            Icon { anchors.verticalCenter: parent.verticalCenter; size: 64; source: popup.event === "dice" ? "art/dice/ether" : "art/slot/bitchip" }
            Figure { objectName: "m_current_gold"; anchors.verticalCenter: parent.verticalCenter; width: 280; height: 64; size: 48; color: Theme.gold }
        }
    }
    ScrollView {
        objectName: "m_scrollbar"
        width: parent.width
        height: popup.hasSpecial ? 980 : 1240
        spacing: 14

        Column {
            objectName: "m_conent_root"
            width: parent.width
            spacing: 14

            Template { objectName: "m_item_prototype"; RewardRow {} }
        }
    }
    Column {
        visible: popup.hasSpecial
        width: parent.width
        spacing: 8

        Label { width: parent.width; key: "SLOT_SPECIAL_REWARD"; color: Theme.gold; size: Theme.small; centered: true }
        RewardRow { objectName: "m_special_item"; width: parent.width }
    }
}
