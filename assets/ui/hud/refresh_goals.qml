import QtQuick
import Kit

Popup {
    titleKey: "REFRESH_GOALS_TITLE"
    closable: true

    Showcase { height: 320; source: "art/icons/goal" }
    Paragraph { key: "REFRESH_GOALS_TEXT"; size: 40; color: Theme.text }
    Button {
        objectName: "m_use_crystals_button"
        anchors.horizontalCenter: parent.horizontalCenter
        tone: "gold"
        icon: "art/icons/mind_crystal"
    }
    TextButton { objectName: "m_cancel_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "REFRESH_GOALS_KEEP" }
}
