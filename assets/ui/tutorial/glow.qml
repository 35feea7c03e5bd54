import QtQuick
import Kit

// Lies behind the control of a lesson.
Card {
    id: glow

    z: -2
    anchors.fill: parent
    anchors.margins: -10
    radius: 40
    border.width: 6
    border.color: Theme.gold

    SequentialAnimation on border.color {
        running: glow.visible
        loops: Animation.Infinite
        ColorAnimation { to: Theme.text; duration: 500 }
        ColorAnimation { to: Theme.gold; duration: 500 }
    }
}
