import QtQuick
import Engine

// Two rounded gradients that share their colours, one of them with an edge, and a rounded flat fill of that colour.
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
            // The linter does not follow the template's ids into a delegate, where QML finds them.
            width: surfaces.across // qmllint disable unqualified
            height: 240
            radius: 40
            border.width: 6 * index
            border.color: "white"
            gradient: Gradient {
                GradientStop { position: 0; color: surfaces.shade } // qmllint disable unqualified
                GradientStop { position: 1; color: "#102040" }
            }
        }
    }
    Surface {
        objectName: "m_flat"
        x: 60
        y: 660
        width: surfaces.across
        height: 120
        radius: 40
        color: surfaces.shade
    }
}
