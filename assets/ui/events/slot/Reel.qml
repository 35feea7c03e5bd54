import QtQuick
import Kit

// One reel behind its glass: five symbols one step apart, which the code turns. The payline is its middle.
Item {
    id: reel

    readonly property int step: 144

    width: 218
    height: 3 * step
    clip: true

    Repeater {
        model: 5

        Icon {
            required property int index

            objectName: "m_item_" + index
            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            x: (reel.width - size) / 2 // qmllint disable unqualified
            y: reel.height / 2 - size / 2 + (index - 1) * reel.step // qmllint disable unqualified
            size: 132
        }
    }
    // The glass: darker towards the edges, so that the middle symbol reads first.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#c0101330" }
            GradientStop { position: 0.3; color: "#00101330" }
            GradientStop { position: 0.7; color: "#00101330" }
            GradientStop { position: 1; color: "#c0101330" }
        }
    }
}
