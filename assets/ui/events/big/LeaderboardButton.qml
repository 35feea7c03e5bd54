import QtQuick
import Engine
import Kit

// The round leaderboard's button on an event's screen: the podium, and below it the player's rank with an arrow once
// the event's tutorial is done. Before that a press grows the tooltip under it. A screen takes it by one line.
TouchArea {
    id: button

    objectName: "m_leaderboard"
    width: Theme.touch + 10
    height: width
    z: 5

    Gloss {
        anchors.centerIn: parent
        width: 92
        height: 96
        radius: 26
        tone: "violet"
        sunk: button.pressed

        Icon { objectName: "m_button_image"; anchors.centerIn: parent; size: 64; source: "art/leaderboard/podium" }
    }
    Item {
        objectName: "m_rank_container"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 34
        width: 116
        height: 46

        Well { anchors.fill: parent; border.width: 2; border.color: Theme.violet }
        Figure { objectName: "m_rank_text"; x: 6; width: arrow.visible ? 70 : parent.width - 12; height: parent.height; size: Theme.tiny + 4; centered: true; color: Theme.gold; text: "-" }
        Icon { id: arrow; objectName: "m_arrow"; x: 78; anchors.verticalCenter: parent.verticalCenter; size: 32; visible: false }
    }
    // The tooltip comes here at the first press before the reveal (leaderboard_tooltip.qml).
    Item { objectName: "m_tooltip_place"; x: 0; y: parent.height + 18 }
}
