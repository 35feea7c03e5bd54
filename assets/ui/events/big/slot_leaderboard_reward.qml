import QtQuick
import Kit

// The result of a finished round: the first five and the player, then what the player's place pays, or the last
// place that would have paid.
Popup {
    id: popup

    property bool hasReward: false

    titleKey: "SLOT_LEADERBOARD_RESULTS_TITLE"
    windowWidth: 1000

    LeaderboardList { objectName: "m_list"; width: parent.width; height: 6 * 128 + 20 }
    Item {
        objectName: "m_rewards"
        width: parent.width
        height: 230

        Label { width: parent.width; height: 60; centered: true; size: Theme.large; color: Theme.gold; key: "SLOT_LEADERBOARD_YOUR_REWARD" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 10

            Template { objectName: "m_reward_template"; RewardCell { iconSize: 96 } }
        }
    }
    Item {
        objectName: "m_no_rewards"
        width: parent.width
        height: 160

        Paragraph { objectName: "m_no_rewards_text"; anchors.fill: parent; size: Theme.body; color: Theme.text }
    }
    Button { objectName: "m_collect"; anchors.horizontalCenter: parent.horizontalCenter; tone: popup.hasReward ? "green" : "violet"; key: popup.hasReward ? "SLOT_COLLECT" : "OK" }
}
