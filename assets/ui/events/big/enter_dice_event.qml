import QtQuick
import Engine
import Kit

Popup {
    titleKey: "DICE_EVENT_NAME"
    tone: "green"
    closable: true

    Card {
        width: parent.width
        height: banner.height + 24
        radius: 20

        Picture { id: banner; x: 12; y: 12; width: parent.width - 24; height: width * 420 / 900; source: "art/dice/event_banner" }
    }
    Item {
        objectName: "m_active_root"
        width: parent.width
        height: active.height

        Paragraph { id: active; width: parent.width; key: "DICE_ENTER_TEXT" }
    }
    Item {
        objectName: "m_anounce_root"
        width: parent.width
        height: announce.height

        Paragraph { id: announce; width: parent.width; key: "DICE_ANNOUNCE_TEXT" }
    }
    Well {
        width: parent.width
        height: 92

        Figure { objectName: "m_event_end_time"; anchors.fill: parent; anchors.margins: 12; centered: true; size: 40 }
    }
    Button { objectName: "m_go_to_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "EVENT_GO" }
}
