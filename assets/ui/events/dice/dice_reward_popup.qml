import QtQuick

// One prize: of a gold tile, of the mini slot, made over the dice event's screen once it is up.
DiceRewardPopup { objectName: "m_dice_reward_popup"; anchors.fill: parent; visible: false }
