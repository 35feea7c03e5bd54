import QtQuick
import Engine

// A picture on a bright tile. Any whole number is a `shade`.
Surface {
    id: tile

    property int size: 170
    property int shade: 0
    property alias source: picture.source
    property alias tint: picture.tint
    property alias greyscale: picture.greyscale
    readonly property var colors: greyscale ? [Theme.tones.slate.top, Theme.tones.slate.bottom]
                                            : Theme.tiles[Math.abs(shade) % Theme.tiles.length]

    width: size
    height: size
    radius: size * 0.17
    gradient: Gradient {
        GradientStop { position: 0; color: tile.colors[0] }
        GradientStop { position: 1; color: tile.colors[1] }
    }

    Picture { id: picture; anchors.fill: parent; anchors.margins: tile.size * 0.07 }
}
