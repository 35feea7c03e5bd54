import QtQuick
import Kit

Popup {
    titleKey: "CLOUD_SAVE_TITLE"

    Showcase { height: 300; source: "art/icons/cloud"; glow: Theme.violet }
    Paragraph { key: "CLOUD_SAVE_TEXT"; size: 40; color: Theme.text }
    Button { objectName: "m_on_use_server_data"; width: parent.width; tone: "blue"; key: "CLOUD_SAVE_USE_CLOUD" }
    Button { objectName: "m_on_use_local_data"; width: parent.width; key: "CLOUD_SAVE_USE_LOCAL" }
}
