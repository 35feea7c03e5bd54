import QtQuick
import Engine
import Kit

Popup {
    titleKey: "GDPR_POPUP_TITLE"

    Showcase { height: 300; source: "art/icons/shield"; glow: Theme.violet }
    TouchArea {
        objectName: "m_message"
        width: parent.width
        height: terms.height

        Paragraph { id: terms; rich: true; size: 40; color: Theme.text }
    }
    Button { objectName: "m_accept"; anchors.horizontalCenter: parent.horizontalCenter; key: "ACCEPT_TERMS" }
}
