import QtQuick
import Kit

// A row of a round leaderboard: the rank on its plate (a medal for the first three), the avatar in its frame, the
// name, the score and what the place pays.
Item {
    id: row

    property bool mine: false
    property bool medal: false

    width: parent ? parent.width : 900
    height: 118

    Card {
        anchors.fill: parent
        radius: 30
        tint: row.mine ? Theme.tones.violet.bottom : row.medal ? Theme.card : Theme.cardLow
        border.width: row.mine ? 5 : 2
        border.color: row.mine ? Theme.gold : Theme.edge
    }
    Item {
        x: 14
        width: 96
        height: parent.height

        Icon { objectName: "m_background"; anchors.centerIn: parent; size: 88 }
        Figure { objectName: "m_rank_text"; anchors.centerIn: parent; width: 70; height: 60; size: Theme.body; centered: true; color: row.medal ? Theme.gold : Theme.text }
        Icon { objectName: "m_rank_image"; anchors.centerIn: parent; size: 92; visible: false }
    }
    Icon { objectName: "m_avatar_frame"; x: 120; anchors.verticalCenter: parent.verticalCenter; size: 96; source: "art/leaderboard/frame"; visible: false }
    Rectangle {
        x: 128
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        radius: 18
        color: Theme.tiles[2][1]

        Icon { objectName: "m_avatar"; anchors.fill: parent; size: 80 }
    }
    Label { objectName: "m_name_text"; x: 230; width: rewards.x - x - 16; height: parent.height / 2 + 6; size: Theme.body; color: row.mine ? Theme.gold : Theme.text }
    Row {
        x: 230
        y: parent.height / 2
        height: parent.height / 2 - 6
        spacing: 8

        Icon { objectName: "m_score_item_icon"; anchors.verticalCenter: parent.verticalCenter; size: 40 }
        Figure { objectName: "m_score_text"; width: 200; height: parent.height; size: Theme.small; color: Theme.softText }
    }
    Row {
        id: rewards
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Template { objectName: "m_reward_template"; RewardCell { iconSize: 52 } }
    }
}
