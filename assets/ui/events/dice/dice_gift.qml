import QtQuick

// The gift box that opens before its rewards, made over the dice event's screen once it is up.
DiceGift { objectName: "m_dice_gift"; anchors.fill: parent; visible: false }
