import QtQuick
import Kit

Popup {
    titleKey: "WORLD_READY_TITLE"
    closable: true

    Showcase { objectName: "m_preview" }
    Heading { objectName: "m_world_name"; width: parent.width; centered: true; size: Theme.title; color: Theme.gold }
    Paragraph { key: "WORLD_READY_TEXT" }
    Button { objectName: "m_show_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
