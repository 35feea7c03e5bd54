import QtQuick
import Engine

// The quiet choice beside a loud one.
TouchArea {
    id: button

    property alias key: caption.key
    property alias color: caption.color

    width: 480
    height: Theme.touch

    Label {
        id: caption
        objectName: "caption"
        anchors.fill: parent
        centered: true
        size: 40
        color: Theme.softText
        opacity: button.pressed || !button.interactable ? 0.6 : 1
    }
}
