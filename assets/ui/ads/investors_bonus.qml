import QtQuick
import Kit

Popup {
    titleKey: "INVESTORS_BONUS_TITLE"
    closable: true

    Showcase { height: 400; source: "art/rewards/investors_group" }
    Paragraph { key: "INVESTORS_BONUS_TEXT" }
    Row {
        objectName: "m_reward_amount"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 84; source: Theme.coin }
        Figure { id: amount; objectName: "m_number"; size: 72; color: Theme.gold }
        Heading { objectName: "m_name"; anchors.baseline: amount.baseline; width: Math.min(implicitWidth, 400); color: Theme.gold }
    }
    Button { objectName: "m_watch_button"; anchors.horizontalCenter: parent.horizontalCenter }
}
