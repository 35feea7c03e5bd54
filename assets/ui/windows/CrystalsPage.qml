import QtQuick
import Engine
import Kit

Item {
    id: page

    // What the player holds; a tap leads to where there is more.
    component Balance: TouchArea {
        property alias icon: amount.icon

        x: parent.width - width
        width: 290
        height: Theme.touch

        Well { anchors.fill: parent; anchors.margins: 10 }
        PriceTag { id: amount; x: 26; anchors.verticalCenter: parent.verticalCenter; size: 42; color: Theme.text }
        Gloss {
            x: parent.width - width - 18
            anchors.verticalCenter: parent.verticalCenter
            width: 68
            height: 74
            radius: 22
            tone: "green"
            sunk: parent.pressed

            Icon { anchors.centerIn: parent; size: 44; source: "art/icons/plus" }
        }
    }

    Paragraph {
        x: 12
        width: parent.width - 320
        height: Theme.touch
        centered: false
        size: Theme.small
        key: reality.visible ? "UPGRADES_REALITY_INTRO" : "UPGRADES_POWER_INTRO"
    }
    Balance { objectName: "m_resource_indicator_megatoken"; icon: "art/icons/reality_crystal" }
    Balance { objectName: "m_resource_indicator_cryptocoin"; icon: "art/icons/power_crystal" }

    ScrollView {
        id: reality
        objectName: "m_megatoken_upgrades_holder"
        anchors.fill: parent
        anchors.topMargin: Theme.touch + 10

        Template {
            objectName: "m_reality_row_template"

            Card {
                // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                width: page.width // qmllint disable unqualified
                height: 180

                IconTile { objectName: "m_icon"; x: 20; y: 20; size: 140 }
                Column {
                    x: 184
                    anchors.verticalCenter: parent.verticalCenter
                    width: use.x - x - 16
                    spacing: 4

                    Heading { objectName: "m_name"; width: parent.width; size: 40 }
                    Paragraph { objectName: "m_locked_description"; centered: false; size: Theme.small }
                }
                Button {
                    id: use
                    objectName: "m_use_rc_button"
                    x: parent.width - width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    height: 124
                    tone: "gold"
                    icon: "art/icons/reality_crystal"
                }
            }
        }
    }
    ScrollView {
        objectName: "m_cryptocoin_upgrades_holder"
        anchors.fill: reality

        Card {
            width: page.width
            height: section.height + 72

            Column {
                id: section
                y: 36
                width: parent.width
                spacing: 28

                Showcase { height: 300; source: "art/rewards/power_crystals"; glow: Theme.tiles[1][0] }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Template {
                        objectName: "m_group"

                        Row {
                            spacing: Theme.gap

                            Template { objectName: "m_item"; IconTile { size: 150 } }
                            Template { objectName: "m_dummy"; Well { width: 150; height: 150 } }
                        }
                    }
                }
                Paragraph { objectName: "m_description"; size: 52; color: Theme.gold; font.weight: Font.ExtraBold }
                Button {
                    objectName: "m_use_pc_button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    tone: "gold"
                    icon: "art/icons/power_crystal"
                }
            }
        }
    }
}
