import QtQuick
import Engine
import Kit

// The title picture, over the whole screen.
TouchArea {
    anchors.fill: parent
    blocker: true

    Rectangle { anchors.fill: parent; color: Theme.night }
    Picture { anchors.fill: parent; source: "worlds/0/art/background"; mode: Picture.Cover }
    Column {
        width: parent.width
        y: parent.height * 0.2

        Showcase { height: 640; source: "art/scenes/logo"; glow: Theme.violet }
        Heading {
            width: parent.width
            centered: true
            size: 170
            text: "ORVANTA"
            color: Theme.gold
            font.letterSpacing: 8
        }
        Paragraph { key: "TAGLINE"; size: Theme.large; leftPadding: 80; rightPadding: 80 }
    }
}
