import QtQuick
import Kit
import "../big"

// How to play the slot event, over its screen; made at the first press of its button.
Item {
    objectName: "m_rules"
    anchors.fill: parent
    visible: false

    Dim { event: "slot" }
    Card {
        anchors.centerIn: parent
        width: 980
        height: rules.height + 96
        radius: 48
        border.width: 4

        Column {
            id: rules
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 26

            Heading { width: parent.width; height: 80; centered: true; size: Theme.title; key: "SLOT_RULES_TITLE" }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 420; source: "art/slot/rules_panel" }
            Paragraph { key: "SLOT_RULES_SPIN"; color: Theme.text }
            Paragraph { objectName: "m_rules_chips" }
            Paragraph { key: "SLOT_RULES_FACTOR" }
            Paragraph { key: "SLOT_RULES_MINIGAMES" }
            Paragraph { key: "SLOT_RULES_MILESTONES" }
            Button { objectName: "m_rules_close"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
        }
    }
}
