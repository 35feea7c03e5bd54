import QtQuick
import Kit

Popup {
    titleKey: "NOTICE"
    ribbonContent: Heading { objectName: "m_title_override"; anchors.fill: parent; anchors.margins: 24; centered: true; size: 54 }

    Showcase { height: 240; source: "art/icons/warning"; shining: false }
    Paragraph { objectName: "m_message_default"; key: "SOMETHING_WENT_WRONG"; size: 40; color: Theme.text }
    Paragraph { objectName: "m_message_ovveride"; size: 40; color: Theme.text }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
