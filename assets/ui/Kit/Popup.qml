import QtQuick
import Engine

// A window in the middle of a dimmed screen. Its children are stacked in a column, and it is as tall as they are.
// With `closable` it has the button "m_close"; the label on its ribbon is "m_title".
Item {
    id: popup

    property alias titleKey: title.key
    property alias tone: ribbon.tone
    property bool titled: true
    property bool closable: false
    property int windowWidth: 900
    property alias spacing: column.spacing
    property alias maximumFade: backdrop.maximumFade
    property alias ribbonContent: ribbon.content
    default property alias content: column.data

    anchors.fill: parent

    Backdrop { id: backdrop }
    Item {
        objectName: "m_window"
        anchors.centerIn: parent
        width: popup.windowWidth
        height: column.y + column.height + 48

        TouchArea { anchors.fill: parent; blocker: true }
        Underlay { card: card }
        Card { id: card; anchors.fill: parent; radius: 48; border.width: 4 }
        Column {
            id: column
            x: 48
            y: popup.titled ? 104 : 56
            width: parent.width - 96
            spacing: 28
        }
        Gloss {
            id: ribbon
            visible: popup.titled
            anchors.horizontalCenter: parent.horizontalCenter
            y: -56
            width: parent.width - 230
            height: 128
            tone: "violet"

            Heading {
                id: title
                objectName: "m_title"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                centered: true
                size: 54
                color: ribbon.colors.ink
            }
        }
        CloseButton {
            objectName: "m_close"
            visible: popup.closable
            x: parent.width - width + 22
            y: -44
        }
    }
}
