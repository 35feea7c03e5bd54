import QtQuick
import Kit

// Tells of a running event that the player has not entered yet.
Card {
    height: 150

    Icon { objectName: "m_preview"; x: 32; y: 6; size: 138 }
    Label { x: 208; y: 20; width: parent.width - 340; size: Theme.small; color: Theme.gold; key: "EVENT_BANNER_LIVE" }
    Heading { objectName: "m_world_name"; x: 208; y: 62; width: parent.width - 340 }
    CloseButton {
        objectName: "m_top_banner_close_button"
        x: parent.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        faceSize: 76
    }
}
