import QtQuick
import Engine

// A die on the board: its shadow on the felt and its body, whose six faces the code turns and projects.
Item {
    width: 150
    height: 150

    Picture {
        objectName: "m_shadow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 8
        width: 130
        height: 52
        source: "art/dice/pawn_shadow"
        opacity: 0.8
    }
    Item {
        objectName: "m_body"
        x: parent.width / 2
        y: parent.height / 2

        Repeater {
            model: 6

            DieFace {
                required property int index

                objectName: "m_face_" + (index + 1)
                face: index + 1
            }
        }
    }
}
