import QtQuick
import Kit

Item {
    id: page

    Well {
        id: summary
        width: refresh.x - Theme.gap
        height: Theme.touch

        PriceTag {
            id: total
            objectName: "m_total_points"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.title
            icon: "art/icons/event_points"
        }
        Label {
            objectName: "m_end_time"
            anchors.fill: parent
            anchors.leftMargin: total.width + 44
            anchors.rightMargin: 28
            horizontalAlignment: Text.AlignRight
            size: Theme.small
            color: Theme.softText
        }
    }
    Button {
        id: refresh
        objectName: "m_refresh_goals_button"
        anchors.right: parent.right
        width: 300
        height: Theme.touch
        tone: "blue"
        textSize: Theme.small
        key: "EVENT_NEW_GOALS"
    }
    Column {
        id: goals
        y: summary.height + Theme.gap
        // A taller screen spreads the page out.
        spacing: Math.min(40, 12 + (page.height - 1490) / 8)

        Template {
            objectName: "m_goal_template"

            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            GoalRow { width: page.width } // qmllint disable unqualified
        }
    }
    Well {
        anchors.top: goals.bottom
        anchors.bottom: selected.top
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap
        width: parent.width

        Grid {
            anchors.centerIn: parent
            columns: 6
            rowSpacing: goals.spacing - 6

            Template {
                objectName: "m_reward_template"

                RewardView {
                    id: stop

                    property int order: 0
                    property bool selected: false

                    width: Math.floor((page.width - 24) / 6) // qmllint disable unqualified
                    height: 184

                    Card {
                        x: 6
                        width: parent.width - 12
                        height: 140
                        radius: 26
                        tint: stop.selected ? Theme.tones.violet.bottom : Theme.cardLow
                        border.width: stop.selected || stop.ready ? 5 : 3
                        border.color: stop.selected ? Theme.text : stop.ready ? Theme.green : Theme.edge

                        RewardTile { anchors.centerIn: parent; reward: stop; size: 120 }
                        Badge { visible: stop.ready; x: parent.width - 42; y: -8 }
                    }
                    Rectangle {
                        x: 6
                        y: 146
                        width: parent.width - 12
                        height: 36
                        radius: 12
                        color: Theme.cardLow

                        Rectangle { width: parent.width * stop.progress; height: parent.height; radius: 12; color: "#12803a" }
                        Figure { anchors.centerIn: parent; size: Theme.tiny; text: stop.order + 1 }
                    }
                }
            }
        }
    }
    RewardView {
        id: selected
        objectName: "m_selected_reward"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 190
        blocker: true

        Card { anchors.fill: parent }
        RewardTile { x: 20; y: 20; reward: selected; size: 150 }
        Heading { objectName: "m_name"; x: 192; y: 26; width: claim.x - x - Theme.gap; height: 60; size: 40 }
        Bar {
            x: 192
            y: 100
            width: claim.x - x - Theme.gap
            fill: selected.progress

            Figure { objectName: "m_points"; anchors.fill: parent; centered: true; size: Theme.small }
        }
        Button {
            id: claim
            objectName: "m_selected_reward_button"
            x: parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            width: 270
            textSize: Theme.body

            Badge { visible: selected.ready; x: parent.width - 34; y: -16 }
        }
    }
}
