import QtQuick
import Kit

// Lies behind the control of a lesson. Its border changes colour in every frame, which Qt's own rectangle draws as it
// goes; a surface would raster it afresh, on other threads, in each of them.
Rectangle {
    id: glow

    objectName: "m_glow"
    z: -2
    anchors.fill: parent
    anchors.margins: -10
    radius: 40
    color: Theme.card
    border.width: 6
    border.color: Theme.gold

    SequentialAnimation on border.color {
        running: glow.visible
        loops: Animation.Infinite
        ColorAnimation { to: Theme.text; duration: 500 }
        ColorAnimation { to: Theme.gold; duration: 500 }
    }
}
