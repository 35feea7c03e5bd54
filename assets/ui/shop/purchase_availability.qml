import QtQuick
import Engine
import Kit

// Lies over purchase controls and takes their taps until the store has answered.
Item {
    anchors.fill: parent

    TouchArea {
        objectName: "m_blocker_image"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well; opacity: 0.7 }
        Spinner { anchors.centerIn: parent; size: Math.min(parent.height * 0.6, 110) }
    }
}
