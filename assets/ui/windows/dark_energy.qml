import QtQuick
import Kit

Panel {
    component Fact: Card {
        property alias key: caption.key
        property alias valueName: value.objectName

        width: (parent.width - Theme.gap) / 2
        height: 170

        Label { id: caption; x: 20; y: 24; width: parent.width - 40; centered: true; size: Theme.small; color: Theme.softText }
        Figure { id: value; x: 20; y: 70; width: parent.width - 40; height: 76; centered: true; size: 54 }
    }

    titleKey: "TIME_TRAVEL_TITLE"

    Column {
        width: parent.width
        y: Math.max(0, (parent.height - height) / 2 - 20)
        spacing: 28

        Showcase { height: 400; source: "art/rewards/investors_group"; glow: Theme.violet }
        Paragraph { key: "TIME_TRAVEL_EXPLANATION" }
        Row {
            width: parent.width
            spacing: Theme.gap

            Fact { key: "TIME_TRAVEL_OWNED"; valueName: "m_owned" }
            Fact { key: "TIME_TRAVEL_EACH"; valueName: "m_percentage" }
        }
        Card {
            width: parent.width
            height: 420
            tint: Theme.tones.violet.lip

            Label { objectName: "m_desc"; x: 30; y: 28; width: parent.width - 60; centered: true; key: "TIME_TRAVEL_GET" }
            PriceTag {
                objectName: "m_dark_energy_result2"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 88
                size: 66
                icon: "art/icons/investors"
            }
            Button {
                id: claim
                objectName: "m_reset_button"
                anchors.horizontalCenter: parent.horizontalCenter
                y: hint.visible ? 196 : 226
                width: 600
                height: 140
                key: "TIME_TRAVEL_CLAIM"
            }
            Badge { objectName: "m_counter_root"; x: claim.x + claim.width - 44; y: claim.y - 20; opacity: claim.visible ? 1 : 0 }
            Paragraph { id: hint; objectName: "m_try_later"; x: 30; y: 342; width: parent.width - 60; height: 68; size: Theme.small; key: "TIME_TRAVEL_TRY_LATER" }
        }
    }
}
