import QtQuick
import Kit

// Why the leaderboard button of an event's screen is grey: made under it at its first press before the reveal, so that
// a screen that never shows it does not lay out its text.
Card {
    objectName: "m_tooltip"
    visible: false
    width: 440
    height: 124
    radius: 28
    border.color: Theme.violet
    transformOrigin: Item.TopLeft

    Paragraph { anchors.fill: parent; anchors.margins: 16; size: Theme.small; color: Theme.text; key: "SLOT_LEADERBOARD_LOCKED" }
}
