import QtQuick
import Kit

Panel {
    topInset: 130
    bottomInset: 24

    Tabs {
        id: tabs

        Tab { objectName: "m_goals_button"; key: "EVENT_TAB_GOALS" }
        Tab { objectName: "m_leaderboard_button"; key: "EVENT_TAB_RANKS" }
        Tab { objectName: "m_rewards_button"; key: "EVENT_TAB_PRIZES" }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap

        GoalsPage { objectName: "m_goals_tab"; anchors.fill: parent }
        LeaderboardPage { objectName: "m_leaderboard_tab"; anchors.fill: parent; visible: false }
        TiersPage { objectName: "m_tier_awards_tab"; anchors.fill: parent; visible: false }
    }
}
