import QtQuick
import Kit

Popup {
    titleKey: "NOT_ENOUGH_TITLE"
    tone: "red"

    Showcase { height: 300; source: "art/icons/mind_crystal"; glow: Theme.violet }
    Paragraph { key: "NOT_ENOUGH_MIND_CRYSTALS"; size: 40; color: Theme.text }
    Paragraph { objectName: "m_message"; size: 40; color: Theme.gold; font.weight: Font.ExtraBold }
    TapHint {}
}
