import QtQuick
import Kit

// The first window of core-event cheats. Nothing in the game opens it.
Popup {
    titled: false
    closable: true
    windowWidth: 940
    spacing: 16

    component Cheat: Button { width: 412; height: 96; tone: "blue"; capitals: false; textSize: Theme.small }

    Label { objectName: "m_forced_event_text"; width: parent.width; color: Theme.gold }
    Grid {
        columns: 2
        spacing: Theme.gap

        Cheat { objectName: "m_force_event_basic" }
        Cheat { objectName: "m_force_event_0" }
        Cheat { objectName: "m_force_event_1" }
        Cheat { objectName: "m_force_event_2" }
        Cheat { objectName: "m_force_event_3" }
        Cheat { objectName: "m_force_event_4" }
        Cheat { objectName: "m_force_event_none"; text: "" }
        Cheat { objectName: "m_force_event_duration_15s"; text: "15 sec" }
        Cheat { objectName: "m_force_event_duration_60s"; text: "60 sec" }
        Cheat { objectName: "m_force_event_duration_60m"; text: "60 min" }
        Cheat { objectName: "m_force_event_duration_24h"; text: "24 h" }
    }
    Label { objectName: "m_force_event_rank_text"; width: parent.width; color: Theme.gold }
    Row {
        spacing: Theme.gap

        Cheat { objectName: "m_force_event_rank_dec"; text: "rank -1" }
        Cheat { objectName: "m_force_event_rank_inc"; text: "rank +1" }
    }
    Grid {
        columns: 2
        spacing: Theme.gap

        Cheat { objectName: "m_reset_event_rewards"; text: "reset event rewards" }
        Cheat { objectName: "m_clear_bought_offers"; text: "clear bought offers" }
        Cheat { objectName: "m_reset_tutor_event_time"; text: "remove tutorial event" }
    }
}
