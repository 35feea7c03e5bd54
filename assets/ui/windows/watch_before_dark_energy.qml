import QtQuick
import Kit

Popup {
    titleKey: "EARN_MORE_TITLE"
    closable: true

    Showcase { height: 360; source: "art/rewards/investors_group"; glow: Theme.violet }
    Paragraph { objectName: "m_message"; size: 40; color: Theme.text }
    AdButton { objectName: "m_watch_button" }
    TextButton { objectName: "m_skip_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 700; key: "EARN_MORE_SKIP" }
}
