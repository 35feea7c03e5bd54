import QtQuick
import Engine
import Kit

// Tells of a running event that the player has not entered yet.
Card {
    height: 150

    Picture { objectName: "m_preview"; x: 16; y: 16; width: 170; height: 118; mode: Picture.Cover }
    Label { x: 208; y: 20; width: parent.width - 340; size: Theme.small; color: Theme.gold; key: "EVENT_BANNER_LIVE" }
    Heading { objectName: "m_world_name"; x: 208; y: 62; width: parent.width - 340 }
    CloseButton {
        objectName: "m_top_banner_close_button"
        x: parent.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        faceSize: 76
    }
}
