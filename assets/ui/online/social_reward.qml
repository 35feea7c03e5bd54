import QtQuick
import Kit

Popup {
    id: popup

    // Or else energy.
    property bool gold: true

    titleKey: "FRIENDS_REWARD_TITLE"

    Showcase { source: popup.gold ? "art/rewards/mind_crystals" : "art/rewards/energy_pile" }
    Figure { objectName: "m_value"; width: parent.width; centered: true; size: Theme.hero; color: Theme.gold }
    Paragraph { key: popup.gold ? "FRIENDS_REWARD_GOLD" : "FRIENDS_REWARD_INCOME" }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
