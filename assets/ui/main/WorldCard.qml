import QtQuick
import Engine
import Kit

// A world's picture and name. What the row adds lies in the strip at the bottom.
Card {
    id: card

    property bool locked: false
    property int pictureHeight: 300
    default property alias content: strip.data

    width: parent.width
    height: pictureHeight + 296

    data: [
        Rectangle { x: 20; y: 20; width: parent.width - 40; height: card.pictureHeight; color: Theme.outline; radius: 8 },
        Picture {
            id: picture
            objectName: "m_image"
            x: 26
            y: 26
            width: parent.width - 52
            height: card.pictureHeight - 12
            mode: Picture.Cover
            tint: card.locked ? "#a0a0b8" : "white"

            Icon { anchors.centerIn: parent; visible: card.locked; size: 120; source: "art/icons/lock" }
        },
        Heading { objectName: "m_title"; x: 32; y: card.pictureHeight + 30; width: parent.width - 64; size: 52 },
        Label {
            objectName: "m_desc"
            x: 32
            y: card.pictureHeight + 96
            width: parent.width - 64
            size: Theme.small
            color: Theme.softText
        },
        Item { id: strip; x: 32; y: parent.height - height - 22; width: parent.width - 64; height: 120 }
    ]
}
