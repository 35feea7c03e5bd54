import QtQuick
import Kit

// How many there are of one kind of friend, and the player's share of what they earn.
Card {
    id: share

    property alias key: caption.key
    property alias countName: count.objectName
    property alias percentName: percent.objectName
    property bool gold: false
    property bool income: false

    height: 200

    Label { id: caption; x: 20; y: 16; width: parent.width - 40; centered: true; size: Theme.small; color: Theme.softText }
    Figure { id: count; y: 52; width: parent.width; centered: true; size: 64 }
    Row {
        visible: share.gold || share.income
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: 4

        Label { height: 46; width: Math.min(implicitWidth, 260); size: Theme.small; color: Theme.softText; key: "FRIENDS_YOUR_SHARE" }
        Figure { id: percent; height: 46; leftPadding: 8; color: Theme.gold }
        Figure { height: 46; rightPadding: 6; color: Theme.gold; text: "%" }
        Icon { visible: share.gold; size: 46; source: "art/icons/mind_crystal" }
        Icon { visible: share.income; size: 46; source: "art/icons/energy" }
    }
}
