import QtQuick
import Engine
import Kit

// A cell of the hacker safe: closed, then open with its chips or empty.
TouchArea {
    width: 250
    height: 250

    Item {
        objectName: "m_locked"
        anchors.fill: parent

        Icon { anchors.centerIn: parent; size: 240; source: "art/slot/safe_cell" }
    }
    Item {
        objectName: "m_unlocked"
        anchors.fill: parent
        visible: false

        Icon { anchors.centerIn: parent; size: 240; source: "art/slot/safe_cell_open" }
        Icon { objectName: "m_empty"; anchors.centerIn: parent; size: 150; source: "art/slot/safe_cell_empty" }
        Icon { objectName: "m_icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; size: 120; source: "art/slot/bitchip" }
        Figure {
            objectName: "m_count"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 158
            width: parent.width - 20
            height: 60
            centered: true
            size: 44
            color: Theme.gold
        }
    }
}
