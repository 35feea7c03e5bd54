import QtQuick
import Kit

Popup {
    titleKey: "FREE_REWARD_TITLE"
    closable: true

    Showcase { objectName: "m_picture" }
    Heading { objectName: "m_name"; width: parent.width; centered: true; size: Theme.title; color: Theme.gold }
    Paragraph { key: "FREE_REWARD_TEXT" }
    Button { objectName: "m_watch_button"; anchors.horizontalCenter: parent.horizontalCenter }
}
