import QtQuick
import Engine
import Kit

Popup {
    closable: true
    windowWidth: 980

    Well {
        width: parent.width
        height: 170
        color: Theme.surfaceLow

        Paragraph { objectName: "m_message"; x: 24; y: 14; width: parent.width - 48; height: parent.height - 28; color: Theme.gold }
    }
    ScrollView {
        objectName: "m_list"
        width: parent.width
        height: Math.min(entries.height + endPadding, 960)

        Grid {
            id: entries
            columns: 5
            spacing: 11

            Template {
                objectName: "m_item_template"

                TouchArea {
                    id: entry

                    property alias icon: picture.source
                    property bool reached: false
                    property bool selected: false

                    width: 168
                    height: 196

                    Card {
                        anchors.fill: parent
                        radius: 26
                        tint: entry.reached ? Theme.tones.green.lip : Theme.surface
                        border.width: entry.selected ? 7 : 3
                        border.color: entry.selected ? Theme.gold : entry.reached ? Theme.tones.green.bottom : Theme.edge
                    }
                    Icon {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        size: 116
                        greyscale: !entry.reached && !entry.selected
                        opacity: greyscale ? 0.6 : 1
                    }
                    Figure { objectName: "m_level"; y: 138; width: parent.width; centered: true; size: Theme.body }
                    Column {
                        x: parent.width - 62
                        y: 10

                        Icon { visible: entry.reached; size: 52; source: "art/icons/check" }
                        Icon { objectName: "m_gold"; visible: false; size: 56; source: "art/icons/mind_crystal" }
                        Icon { objectName: "m_cryptocoin"; visible: false; size: 56; source: "art/icons/power_crystal" }
                    }
                }
            }
        }
    }
}
