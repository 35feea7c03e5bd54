import QtQuick
import Kit

Popup {
    titleKey: "ACCOUNT_VERIFIED_TITLE"

    Showcase { height: 320; source: "art/icons/shield"; glow: Theme.green }
    Paragraph { key: "ACCOUNT_VERIFIED_TEXT" }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
