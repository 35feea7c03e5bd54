import QtQuick
import Kit

Popup {
    component Lack: Column {
        property alias source: picture.source
        property alias key: advice.key

        width: parent.width
        spacing: 20

        Showcase { id: picture; height: 300; glow: Theme.violet }
        Paragraph { id: advice; size: 40; color: Theme.text }
    }

    titleKey: "NOT_ENOUGH_TITLE"
    tone: "red"

    Lack { objectName: "m_cryptocoin"; source: "art/icons/power_crystal"; key: "NOT_ENOUGH_POWER_CRYSTALS" }
    Lack { objectName: "m_megatoken"; source: "art/icons/reality_crystal"; key: "NOT_ENOUGH_REALITY_CRYSTALS" }
    Lack { objectName: "m_investors"; source: "art/icons/investors"; key: "NOT_ENOUGH_INVESTORS" }
    TapHint {}
}
