import QtQuick
import Kit

Popup {
    titleKey: "ABOUT_MUSIC_TITLE"
    closable: true

    Showcase { height: 320; source: "art/icons/music"; glow: Theme.violet }
    Paragraph { key: "ABOUT_MUSIC_TEXT" }
    Button { objectName: "m_instagram"; anchors.horizontalCenter: parent.horizontalCenter; tone: "blue"; text: "Instagram" }
    Button { objectName: "m_tiktok"; anchors.horizontalCenter: parent.horizontalCenter; tone: "blue"; text: "TikTok" }
}
