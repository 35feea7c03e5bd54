import QtQuick
import Engine
import Kit

Popup {
    titleKey: "EVENT_TITLE"
    closable: true

    Card {
        objectName: "m_header"
        width: parent.width
        height: preview.height + 124
        radius: 20

        Picture { id: preview; objectName: "m_preview"; x: 12; y: 12; width: parent.width - 24; height: width * 420 / 900 }
        Heading {
            objectName: "m_event_name"
            x: 24
            y: preview.height + 12
            width: parent.width - 48
            height: 108
            centered: true
            size: Theme.title + 6
        }
    }
    Paragraph { objectName: "m_description_title"; size: Theme.large; font.weight: Font.ExtraBold; color: Theme.gold }
    Paragraph { objectName: "m_description" }
    Well {
        width: parent.width
        height: 92

        Figure { objectName: "m_end_time"; anchors.fill: parent; anchors.margins: 12; centered: true; size: 40 }
        Figure { objectName: "m_start_time"; anchors.fill: parent; anchors.margins: 12; centered: true; size: 40 }
    }
    Button { objectName: "m_go_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "EVENT_GO" }
}
