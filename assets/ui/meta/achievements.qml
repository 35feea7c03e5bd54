import QtQuick
import Engine
import Kit

Panel {
    titleKey: "ACHIEVEMENTS_TITLE"

    component Page: ScrollView { anchors.fill: parent; anchors.topMargin: Theme.touch + Theme.gap }

    Tabs {
        Tab { objectName: "m_tab_button_levels"; key: "ACHIEVEMENTS_MILESTONES" }
        Tab { objectName: "m_tab_button_statistics"; key: "ACHIEVEMENTS_STATISTICS" }
    }
    Page {
        id: milestones
        objectName: "m_milestones"

        Paragraph { size: Theme.small; key: "ACHIEVEMENTS_HINT" }
        Grid {
            id: cells
            columns: 4
            spacing: 16

            Template {
                objectName: "m_item_template"

                TouchArea {
                    id: cell

                    property alias icon: tile.source
                    property alias shade: tile.shade
                    property string rewardIcon

                    // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                    width: (milestones.width - 3 * cells.spacing) / 4 // qmllint disable unqualified
                    height: 348
                    scale: pressed ? 0.96 : 1

                    Card { anchors.fill: parent }
                    IconTile { id: tile; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 176 }
                    Well {
                        visible: level.text !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 168
                        width: 150
                        height: 48

                        Figure { id: level; objectName: "m_level"; anchors.fill: parent; centered: true; size: 32 }
                    }
                    Paragraph {
                        objectName: "m_name"
                        x: 10
                        y: 218
                        width: parent.width - 20
                        height: 68
                        size: Theme.tiny + 1
                        minimumPixelSize: 20
                        lineHeight: 0.92
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 284
                        spacing: 6

                        // A reward in crystals shows their picture before the count.
                        Icon { anchors.verticalCenter: parent.verticalCenter; visible: cell.rewardIcon !== ""; size: 44; source: cell.rewardIcon }
                        Figure { objectName: "m_multiplier"; width: Math.min(implicitWidth, cell.width - 60); centered: true; color: Theme.gold }
                    }
                }
            }
        }
    }
    Page {
        id: statistics
        objectName: "m_statistics"
        spacing: 14

        Template {
            objectName: "m_statistics_item_template"

            Card {
                property alias icon: picture.source

                width: statistics.width // qmllint disable unqualified
                height: 148

                Icon { id: picture; x: 26; anchors.verticalCenter: parent.verticalCenter; size: 104 }
                Label { objectName: "m_title"; x: 156; y: 22; width: parent.width - 180; size: Theme.small; color: Theme.softText }
                Figure { objectName: "m_text"; x: 156; y: 62; width: parent.width - 180; size: 50 }
            }
        }
    }
}
