import QtQuick
import Kit

Popup {
    titleKey: "SETTINGS_TITLE"
    closable: true
    windowWidth: 940
    spacing: 22

    Well {
        width: parent.width
        height: switches.height + 24
        color: Theme.surfaceLow

        Column {
            id: switches
            y: 12
            width: parent.width

            SwitchRow { name: "m_sounds"; icon: "art/icons/sound"; key: "SETTINGS_SOUNDS" }
            SwitchRow { name: "m_music"; icon: "art/icons/music"; key: "SETTINGS_MUSIC" }
            SwitchRow { name: "m_notifications"; icon: "art/icons/bell"; key: "SETTINGS_NOTIFICATIONS" }
            SwitchRow { name: "m_scientific_notation"; icon: "art/icons/numbers"; key: "SETTINGS_SCIENTIFIC" }
        }
    }
    Button { objectName: "m_language_button"; width: parent.width; tone: "violet"; capitals: false; icon: "art/icons/language"; key: "CURRENT_LANGUAGE" }
    Row {
        spacing: Theme.gap

        Button { objectName: "m_rate"; width: 412; tone: "blue"; icon: "art/icons/star"; key: "SETTINGS_RATE" }
        Button { objectName: "m_support"; width: 412; tone: "blue"; icon: "art/icons/mail"; key: "SETTINGS_SUPPORT" }
    }
    Button { objectName: "m_earn_button"; width: parent.width; icon: "art/icons/mind_crystal"; key: "SETTINGS_EARN" }
    Button { objectName: "m_game_over_reset_button"; width: parent.width; tone: "gold"; icon: "art/icons/prestige"; key: "GAME_OVER_RESTART" }
    Button { objectName: "m_dev_reset_button"; width: parent.width; tone: "red"; key: "SETTINGS_WIPE" }
    Button { objectName: "m_cheats_button"; width: parent.width; tone: "violet"; key: "SETTINGS_CHEATS" }
    IdRow { objectName: "m_id_row"; name: "m_user_id"; width: parent.width }
}
