import QtQuick
import Engine

// The surface of a row or tile.
Surface {
    id: card

    property color tint: Theme.card

    radius: Theme.radius
    border.width: 3
    border.color: Theme.edge
    gradient: Gradient {
        GradientStop { position: 0; color: card.tint }
        GradientStop { position: 1; color: Qt.darker(card.tint, 1.25) }
    }
}
