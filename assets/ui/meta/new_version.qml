import QtQuick
import Kit

Popup {
    titleKey: "NEW_VERSION_TITLE"

    Showcase { height: 320; source: "art/icons/rocket" }
    Paragraph { key: "NEW_VERSION_TEXT"; size: 40; color: Theme.text }
    Button { objectName: "m_update_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "NEW_VERSION_UPDATE" }
}
