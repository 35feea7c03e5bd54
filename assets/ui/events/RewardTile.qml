import QtQuick
import Kit

// The picture of a `RewardView`, with its amount and its marks.
Item {
    id: tile

    required property RewardView reward
    property int size: 130

    width: size
    height: size

    Icon { size: tile.size; source: tile.reward.picture; opacity: tile.reward.claimed ? 0.35 : 1 }
    Icon { anchors.centerIn: parent; visible: tile.reward.claimed; size: tile.size * 0.6; source: "art/icons/check" }
    Well {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: tile.reward.amount > 1 && !tile.reward.claimed
        width: amount.width + 22
        height: 42

        Figure { id: amount; anchors.centerIn: parent; size: Theme.small; text: "x" + tile.reward.amount }
    }
}
