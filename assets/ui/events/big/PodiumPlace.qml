import QtQuick
import Kit

// One of the first three of the live board: the avatar in its medal's colour, the name and the score.
Item {
    id: place

    property int rank: 1

    width: 300
    height: 300

    Icon { id: frame; objectName: "m_avatar_frame"; anchors.horizontalCenter: parent.horizontalCenter; size: 150; source: "art/leaderboard/frame" }
    Rectangle {
        anchors.centerIn: frame
        width: 132
        height: 132
        radius: 34
        color: Theme.tiles[place.rank % 5][1]

        Icon { objectName: "m_avatar"; anchors.fill: parent; size: 132 }
    }
    Icon { x: parent.width / 2 + 36; y: 92; size: 76; source: "art/leaderboard/rank_" + place.rank }
    Label { objectName: "m_name_text"; y: 160; width: parent.width; height: 52; size: Theme.body; centered: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 214
        spacing: 8

        Icon { objectName: "m_score_item_icon"; anchors.verticalCenter: parent.verticalCenter; size: 44 }
        Figure { objectName: "m_score_text"; width: Math.min(implicitWidth, 220); height: 52; size: Theme.small; color: Theme.gold }
    }
}
