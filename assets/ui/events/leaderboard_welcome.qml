import QtQuick
import Kit

Popup {
    titleKey: "LEADERBOARD"

    Showcase { source: "art/rewards/cup_1" }
    Paragraph { key: "LEADERBOARD_WELCOME" }
    Button { objectName: "m_go_to_goals_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "EVENT_GO_TO_GOALS" }
}
