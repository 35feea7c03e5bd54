import QtQuick
import Kit

Card {
    width: parent.width
    height: 250

    Paragraph { objectName: "m_goal_desc"; x: 28; y: 16; width: parent.width - 300; height: 110; centered: false; color: Theme.text }
    Button {
        objectName: "m_button"
        x: parent.width - width - 24
        y: 20
        width: 220
        height: Theme.touch
        tone: "violet"

        Figure { objectName: "m_unlocked"; anchors.centerIn: parent }
    }
    Row {
        x: 28
        y: 146
        spacing: 8

        Template { objectName: "m_disaster_template"; IconTile { size: 84; shade: 1 } }
    }
}
