import QtQuick
import Engine

// Dims the screen behind a window and catches the taps beside it.
TouchArea {
    property real maximumFade: 0.75

    objectName: "m_background"
    anchors.fill: parent
    blocker: true

    Rectangle {
        objectName: "m_image"
        anchors.fill: parent
        color: "#05051a"
        opacity: 0
    }
}
