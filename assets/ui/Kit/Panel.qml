import QtQuick
import Engine

// A window that slides up between the header and the bottom bar. Its children lie in the area below its title.
// It has the button "m_close" and the label "m_title".
Item {
    id: panel

    property alias titleKey: title.key
    property alias maximumFade: backdrop.maximumFade
    // Panels that open above the header and the bar set both to 0.
    property int topInset: Theme.headerHeight + 12
    property int bottomInset: Theme.barHeight
    default property alias content: body.data

    anchors.fill: parent

    Backdrop { id: backdrop }
    Item {
        // How far it has slid out of the screen, 0 to 1.
        property real lowered: 0

        objectName: "m_window"
        y: panel.topInset + lowered * height
        width: parent.width
        height: parent.height - panel.topInset

        TouchArea { anchors.fill: parent; blocker: true }
        Underlay { card: card }
        Card {
            id: card
            anchors.fill: parent
            anchors.bottomMargin: -60
            radius: 52
            tint: Theme.surface
        }
        Heading {
            id: title
            objectName: "m_title"
            x: 48
            y: 24
            width: parent.width - 220
            height: 104
            size: Theme.title + 4
        }
        CloseButton { objectName: "m_close"; x: parent.width - width - 28; y: 16 }
        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: 144
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.bottomMargin: panel.bottomInset
        }
    }
}
