import QtQuick
import Kit

Popup {
    titleKey: "MENU_TITLE"
    closable: true

    component Entry: Button { width: 392; tone: "blue"; textSize: Theme.body }

    Grid {
        columns: 2
        spacing: Theme.gap

        Entry { objectName: "m_managers_button"; icon: "art/icons/managers"; key: "BAR_MANAGERS" }
        Entry { objectName: "m_upgrades_button"; icon: "art/icons/upgrades"; key: "BAR_UPGRADES" }
        Entry { objectName: "m_time_button"; icon: "art/icons/investors"; key: "BAR_INVESTORS" }
        Entry { objectName: "m_energy_levels_button"; icon: "art/icons/trophy"; key: "BAR_STATS" }
        Entry { objectName: "m_shop_button"; icon: "art/icons/shop"; key: "BAR_SHOP" }
        Entry { objectName: "m_worlds_button"; icon: "art/icons/worlds"; key: "BAR_WORLDS" }
        Entry { objectName: "m_world_button_0"; tone: "violet"; key: "WORLD_NAME_0" }
        Entry { objectName: "m_world_button_1"; tone: "violet"; key: "WORLD_NAME_1" }
        Entry { objectName: "m_world_button_2"; tone: "violet"; key: "WORLD_NAME_2" }
        Entry { objectName: "m_test_button"; tone: "violet"; key: "MENU_MORE_WORLDS" }
        Entry { objectName: "m_settings_button"; icon: "art/icons/settings"; key: "SETTINGS_TITLE" }
        Entry { objectName: "m_about_music_button"; icon: "art/icons/music"; key: "SETTINGS_MUSIC" }
        Entry { objectName: "m_log_button"; tone: "violet"; key: "MENU_LOG" }
        Entry { objectName: "m_game_over_reset_button"; tone: "gold"; key: "GAME_OVER_RESTART" }
    }
}
