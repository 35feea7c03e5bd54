import QtQuick

// The mini slot: the drum and its multiplier wheel, made over the dice event's screen once it is up.
MiniSlot { objectName: "m_mini_slot"; anchors.fill: parent; visible: false }
