import QtQuick

// Lies under a window's card, opaque where the card is, and so is never seen: the software renderer paints nothing of
// what lies under an opaque rectangle, such as the main screen under a window that slides or grows over it, which it
// would otherwise paint again in every frame that anything moves there. It keeps clear of the card's rounded corners
// and of its smoothed sides.
Rectangle {
    required property Card card

    objectName: "m_underlay"
    x: card.x + 4
    y: card.y + card.radius
    width: card.width - 8
    height: card.height - 2 * card.radius
    color: "black"
}
