import QtQuick
import Kit
import "../big"

// The hacker safe over the slot event's screen: keys, the score and nine cells.
Item {
    objectName: "m_minigame"
    anchors.fill: parent
    visible: false

    Dim { event: "slot" }
    Card {
        id: safeCard
        anchors.centerIn: parent
        width: 1000
        height: 1440
        radius: 56
        border.width: 5
        border.color: Theme.gold

        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: parent.width - 80; height: 80; centered: true; size: Theme.title; key: "SLOT_MINIGAME" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: 24

            Well {
                width: 300
                height: 110
                Label { x: 20; width: 150; height: parent.height; size: Theme.small; color: Theme.softText; key: "SLOT_MINIGAME_KEYS" }
                Figure { objectName: "m_keys"; x: 170; width: 110; height: parent.height; size: Theme.hero - 10; centered: true; color: Theme.violet }
            }
            Well {
                width: 520
                height: 110
                Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 84; source: "art/slot/bitchip" }
                Figure { objectName: "m_score"; x: 110; width: 260; height: parent.height; size: Theme.hero - 10; centered: true; color: Theme.gold }
                Figure { objectName: "m_safe_factor"; x: 380; width: 120; height: parent.height; size: Theme.title; centered: true; color: Theme.violet }
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 860
            height: 860

            Icon { anchors.centerIn: parent; size: 880; source: "art/slot/safe" }
            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: 18

                SafeCell { objectName: "m_cell_0" }
                SafeCell { objectName: "m_cell_1" }
                SafeCell { objectName: "m_cell_2" }
                SafeCell { objectName: "m_cell_3" }
                SafeCell { objectName: "m_cell_4" }
                SafeCell { objectName: "m_cell_5" }
                SafeCell { objectName: "m_cell_6" }
                SafeCell { objectName: "m_cell_7" }
                SafeCell { objectName: "m_cell_8" }
            }
            Item { objectName: "m_door"; anchors.fill: parent }
        }
        Paragraph {
            objectName: "m_description"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1200
            width: parent.width - 100
            height: 180
            size: 42
            color: Theme.text
        }
    }
}
