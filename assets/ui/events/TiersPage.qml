import QtQuick
import Kit

Item {
    id: page

    Card {
        id: player

        property string avatar
        property string cup
        property string rank

        objectName: "m_player"
        width: parent.width
        height: 200
        tint: Theme.tones.violet.bottom
        border.color: Theme.violet

        Icon { x: 22; y: 20; size: 160; source: player.avatar }
        Label { x: 210; y: 34; width: parent.width - 420; key: "YOU" }
        Figure { x: 210; y: 84; width: parent.width - 420; size: 66; text: player.rank }
        Icon { x: parent.width - 196; y: 14; size: 172; source: player.cup }
    }
    ScrollView { objectName: "m_list"; anchors.fill: parent; anchors.topMargin: player.height + Theme.gap; spacing: 14 }
    Template {
        objectName: "m_row_template"

        Card {
            id: row

            property int tier: 0
            property string cup
            property string title
            property string ranks
            property bool mine: false

            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            width: page.width // qmllint disable unqualified
            height: 160
            border.width: mine ? 6 : 3
            border.color: mine ? Theme.violet : Theme.edge

            Well {
                x: 16
                y: 14
                width: 132
                height: 132
                border.width: 5
                // Not by `??`, which this Qt's compiled bindings take to be true of any colour.
                border.color: row.tier >= 1 && row.tier <= 3 ? [Theme.gold, "#dfe6f5", "#e8955a"][row.tier - 1] : Theme.well

                Icon { anchors.centerIn: parent; size: 112; source: row.cup }
            }
            Heading { x: 176; y: 26; width: marker.x - x; text: row.title }
            Label { x: 176; y: 86; width: marker.x - x; color: Theme.softText; text: row.ranks }
            Badge {
                id: marker
                visible: row.mine
                x: show.x - width - 28
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.tones.violet.bottom
                key: "YOU"
            }
            Button {
                id: show
                objectName: "m_show_rewards_button"
                x: parent.width - width - 20
                anchors.verticalCenter: parent.verticalCenter
                width: 290
                height: 116
                tone: "blue"
                icon: "art/icons/gift"
                textSize: Theme.body
                key: "EVENT_TAB_PRIZES"
            }
        }
    }
}
