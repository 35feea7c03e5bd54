import QtQuick
import Kit

Popup {
    titleKey: "RATE_APP_TITLE"
    closable: true

    Showcase { height: 320; source: "art/icons/heart" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Repeater { model: 5; Icon { size: 104; source: "art/icons/star" } }
    }
    Paragraph { key: "RATE_APP_TEXT"; size: 40; color: Theme.text }
    Button { objectName: "m_rate_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "RATE_APP_BUTTON" }
}
