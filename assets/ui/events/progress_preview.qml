import QtQuick
import Kit

Item {
    id: strip

    width: parent.width
    height: 140

    Card { objectName: "m_card"; anchors.fill: parent }
    PriceTag { id: points; objectName: "m_points"; x: 24; y: 14; size: 40; icon: "art/icons/event_points" }
    Label {
        objectName: "m_end_time"
        x: points.width + 48
        y: 14
        width: parent.width - x - 28
        height: 48
        horizontalAlignment: Text.AlignRight
        size: Theme.small
    }
    Row {
        x: 24
        y: 74
        spacing: 6

        Template {
            objectName: "m_item_template"

            Rectangle {
                id: item

                property int order: 0
                property bool unlocked: false
                property bool ready: false

                // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                width: (strip.width - 42) / 12 - 6 // qmllint disable unqualified
                height: 48
                radius: 14
                // From green to gold along the track.
                color: unlocked ? Qt.tint(Theme.green, Qt.alpha(Theme.gold, order / 11)) : Theme.well

                Figure {
                    anchors.centerIn: parent
                    size: Theme.tiny
                    color: item.unlocked ? Theme.outline : Theme.softText
                    text: item.order + 1
                }
                Badge { visible: item.ready; x: parent.width - 20; y: -10; width: 26; height: 26; text: "" }
            }
        }
    }
}
