import QtQuick
import Kit

Item {
    id: page

    ScrollView { objectName: "m_list"; anchors.fill: parent; spacing: 10 }
    Template {
        objectName: "m_row_template"

        Rectangle {
            id: row

            property int rank: 0
            property string cup
            property string name
            property int points: 0
            property bool mine: false

            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            width: page.width // qmllint disable unqualified
            height: 112
            radius: 26
            color: mine ? Theme.tones.violet.bottom : rank % 2 === 1 ? Theme.card : Theme.cardLow
            border.width: mine ? 4 : 0
            border.color: Theme.violet

            Figure { x: 16; width: 90; height: parent.height; centered: true; color: row.rank <= 3 ? Theme.gold : Theme.text; text: row.rank }
            Icon { x: 116; y: 12; size: 88; source: row.cup }
            Label { x: 228; width: score.x - x - Theme.gap; height: parent.height; size: 40; text: row.name }
            PriceTag {
                id: score
                x: parent.width - width - 32
                anchors.verticalCenter: parent.verticalCenter
                layoutDirection: Qt.RightToLeft
                size: Theme.large
                icon: "art/icons/event_points"
                text: row.points
            }
        }
    }
}
