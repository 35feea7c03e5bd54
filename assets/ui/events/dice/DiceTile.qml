import QtQuick
import Engine
import Kit

// One position of the ring: the tile, its kind's picture and what it pays at the factor, and the glow of the tile the
// pawn stands on. Its gold frame while the pawn stands on it (dice_tile_highlight.qml) and the developer's lines of
// its draw (dice_tile_debug.qml) come in over it the first time they are shown.
Item {
    id: tile

    property bool start: false

    width: 132
    height: 132

    // Only the start tile glows: two dozen glows would cost more than they show.
    Picture {
        objectName: "m_backlight"
        anchors.centerIn: parent
        width: parent.width + 40
        height: parent.height + 40
        source: tile.start ? "art/dice/tile_glow" : ""
        tint: Theme.gold
    }
    Picture {
        anchors.fill: parent
        source: tile.start ? "art/dice/tile_start" : "art/dice/tile"
    }
    Item {
        objectName: "m_content"
        anchors.fill: parent

        // The start tile keeps its flag on the left and shows what it pays on the right. Elsewhere a tile that pays
        // an amount has its picture a little smaller, for the amount to stand whole on the face above its edge.
        Icon {
            objectName: "m_icon"
            x: tile.start ? 66 : (parent.width - size) / 2
            y: tile.start ? 12 : value.text.length > 0 ? 4 : 10
            size: tile.start ? 56 : value.text.length > 0 ? 66 : 80
        }
        Figure {
            id: value
            objectName: "m_value"
            x: tile.start ? 62 : 10
            y: tile.start ? 66 : 67
            width: tile.start ? 64 : parent.width - 20
            height: tile.start ? 40 : 34
            size: Theme.small
            centered: true
            color: Theme.outline
        }
    }
    Item {
        objectName: "m_center"
        anchors.centerIn: parent
        width: 2
        height: 2
    }
}
