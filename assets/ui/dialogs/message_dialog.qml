import QtQuick
import Kit

Popup {
    titleKey: "NOTICE"

    Showcase { height: 240; source: "art/icons/info"; shining: false }
    Paragraph { objectName: "m_message"; size: 40; color: Theme.text }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
