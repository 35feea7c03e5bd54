import QtQuick
import Kit

// A reward on a tile whose colour and rays tell its kind, with a multiplier or a count in its corner.
Item {
    id: reward
    property int size: 140
    // 0 none, 1 gold, 2 multiplier, 3 time warp, 4 investor claims
    property int effect: 0

    objectName: "m_effect"
    width: size
    height: size

    IconTile { size: reward.size; shade: [0, 2, 4, 0, 1][reward.effect] }
    Rays { visible: reward.effect !== 0; size: reward.size; tint: "white" }
    Icon { objectName: "m_icon"; anchors.centerIn: parent; size: reward.size * 0.88 }
    Rectangle {
        visible: mark.text !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -8
        width: mark.width + 24
        height: 46
        radius: 23
        color: Theme.outline

        Figure { id: mark; objectName: "m_multiplier"; anchors.centerIn: parent; size: Theme.small; color: Theme.gold }
    }
}
