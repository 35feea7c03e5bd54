import QtQuick
import Kit

// The round's live board: the time left, the first three and every player of the round, the player's row always
// in view.
Popup {
    titleKey: "LEADERBOARD"
    closable: true
    windowWidth: 1000

    Well {
        width: parent.width
        height: 84

        Row {
            anchors.centerIn: parent
            spacing: 14

            Label { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 420); key: "SLOT_LEADERBOARD_ENDS_IN"; color: Theme.softText }
            Icon { anchors.verticalCenter: parent.verticalCenter; size: 50; source: "art/icons/clock" }
            Figure { objectName: "m_timer"; anchors.verticalCenter: parent.verticalCenter; width: 300; height: 60; size: Theme.large }
        }
    }
    Item {
        objectName: "m_conent_root"
        width: parent.width
        height: 300

        PodiumPlace { objectName: "m_podium_1"; rank: 2; x: 0; y: 40 }
        PodiumPlace { objectName: "m_podium_0"; rank: 1; anchors.horizontalCenter: parent.horizontalCenter; y: 0 }
        PodiumPlace { objectName: "m_podium_2"; rank: 3; x: parent.width - width; y: 40 }
    }
    LeaderboardList { objectName: "m_list"; width: parent.width; height: 860 }
}
