import QtQuick
import Kit

// A world's picture and name. What the row adds lies under the name, beside the picture.
Card {
    id: card

    property bool locked: false
    default property alias content: strip.data

    width: parent.width
    height: 440
    border.color: Qt.lighter(tint, 1.45)

    data: [
        Icon {
            objectName: "m_image"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 380

            Icon { anchors.right: parent.right; anchors.bottom: parent.bottom; visible: card.locked; size: 110; source: "art/icons/lock" }
        },
        Heading { objectName: "m_title"; x: strip.x; y: 28; width: strip.width; size: 52 },
        Paragraph { objectName: "m_desc"; x: strip.x; y: 100; width: strip.width; centered: false; size: Theme.small },
        Item { id: strip; x: 420; y: 206; width: parent.width - x - 32; height: 204 }
    ]
}
