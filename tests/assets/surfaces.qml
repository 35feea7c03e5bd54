import QtQuick
import Engine

// Two rounded gradients that share their colours, one of them with an edge.
Item {
    id: surfaces

    property color shade: "#3050c0"
    property int across: 400

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black" }
    Repeater {
        model: 2

        Surface {
            required property int index

            x: 60
            y: 60 + 300 * index
            width: surfaces.across
            height: 240
            radius: 40
            border.width: 6 * index
            border.color: "white"
            gradient: Gradient {
                GradientStop { position: 0; color: surfaces.shade }
                GradientStop { position: 1; color: "#102040" }
            }
        }
    }
}
