import QtQuick
import Kit

// Three copies of one picture, which are made once for all of them.
Item {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black" }
    Repeater {
        model: 3

        Icon {
            required property int index

            objectName: "m_lock_" + index
            x: 60 + 300 * index
            y: 60
            size: 200
            source: "art/icons/lock"
        }
    }
}
