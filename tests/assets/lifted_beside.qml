import QtQuick
import Engine

// A control with a part that changes in every frame, which lies beside its lifted copy.
Item {
    anchors.fill: parent

    TouchArea {
        objectName: "m_control"
        x: 100
        y: 300
        width: 400
        height: 200

        Rectangle { anchors.fill: parent; color: "#30367c" }
        Item {
            objectName: "m_holder"
            x: 20
            y: 20

            Rectangle {
                objectName: "m_breathing"

                readonly property bool liftedBeside: true

                x: 10
                y: 10
                width: 60
                height: 60
                color: "transparent"
                border.width: 6
                border.color: "gold"

                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.55; duration: 600 }
                    NumberAnimation { to: 1; duration: 600 }
                }
            }
            Rectangle { objectName: "m_after"; x: 100; width: 40; height: 40; color: "white" }
        }
    }
    Item { objectName: "m_layer"; anchors.fill: parent }
}
