import QtQuick
import Engine
import Kit

// The milestone bar of an event window: chips towards the next prize, and a glowing prize while one can be claimed.
Item {
    id: bar

    property bool glowing: false
    property bool pulse: false
    property string chipIcon: "art/slot/bitchip"

    width: 900
    height: 120

    Bar {
        objectName: "m_progress_fill"
        x: 70
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 70 - 110
        height: 70
        tint: Theme.underWhite("#8c4bf0")

        Figure {
            objectName: "m_progress_value"
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 16
            centered: true
            size: 34
        }
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        size: 120
        source: bar.chipIcon
        scale: bar.pulse ? 1.12 : 1
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
    }
    TouchArea {
        objectName: "m_reward_button"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120

        Rays { anchors.centerIn: parent; size: 190; visible: bar.glowing }
        Icon { anchors.centerIn: parent; size: 104; source: "art/rewards/mind_crystals"; greyscale: !bar.glowing }
        Badge { objectName: "m_reward_available_root"; x: parent.width - 40; y: -8; visible: false }
    }
}
