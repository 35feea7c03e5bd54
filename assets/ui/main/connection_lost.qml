import QtQuick
import Kit

Popup {
    titleKey: "CONNECTION_LOST_TITLE"
    tone: "red"
    closable: true

    Showcase { height: 320; source: "art/icons/no_connection"; shining: false }
    Paragraph { key: "CONNECTION_LOST_TEXT" }
    Button { objectName: "m_retry"; anchors.horizontalCenter: parent.horizontalCenter }
}
