import QtQuick
import Kit

// A tier's cup and what it pays.
Column {
    id: content

    objectName: "m_content"
    width: parent.width
    spacing: 12

    Showcase { objectName: "m_cup"; height: 320 }
    Heading { objectName: "m_tier_title"; width: parent.width; centered: true; size: Theme.title; color: Theme.gold }
    Paragraph { objectName: "m_rank_text"; bottomPadding: 10 }
    Template {
        objectName: "m_item_template"

        Well {
            id: item

            property int count: 0
            property string picture
            property string name

            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            width: content.width // qmllint disable unqualified
            height: 104

            Icon { x: 16; y: 8; size: 88; source: item.picture }
            Label { x: 124; width: amount.x - x - Theme.gap; height: parent.height; text: item.name }
            Figure { id: amount; x: parent.width - width - 30; height: parent.height; color: Theme.gold; text: "x" + item.count }
        }
    }
}
