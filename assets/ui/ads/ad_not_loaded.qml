import QtQuick
import Kit

Popup {
    titleKey: "AD_NOT_LOADED_TITLE"

    Showcase { height: 260; source: "art/icons/play_ad"; shining: false }
    Paragraph { key: "AD_NOT_LOADED"; size: 40; color: Theme.text }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
