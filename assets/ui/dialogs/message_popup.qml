import QtQuick
import Kit

Popup {
    id: popup

    // A popup with a title of its own explains something, as a help button's does; the others warn.
    property bool explains: false

    titleKey: "NOTICE"
    ribbonContent: Heading { objectName: "m_title_override"; anchors.fill: parent; anchors.margins: 24; centered: true; size: 54 }

    Showcase { objectName: "m_sign"; height: 240; source: popup.explains ? "art/icons/info" : "art/icons/warning"; shining: false }
    Paragraph { objectName: "m_message_default"; key: "SOMETHING_WENT_WRONG"; size: 40; color: Theme.text }
    Paragraph { objectName: "m_message_ovveride"; size: 40; color: Theme.text }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
