import QtQuick
import Kit

Popup {
    titleKey: "GAME_OVER_TITLE"
    tone: "gold"
    closable: true

    Showcase { height: 440; source: "art/scenes/game_over" }
    Paragraph { size: 38; color: Theme.text; key: "GAME_OVER_DESC" }
    PriceTag { anchors.horizontalCenter: parent.horizontalCenter; size: 54; icon: "art/icons/mind_crystal" }
    Button { objectName: "m_reset_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 560; key: "GAME_OVER_RESTART" }
}
