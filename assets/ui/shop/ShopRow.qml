import QtQuick
import Kit

// A picture, a title and what it does. Children lie in a column at the right; `notes` go under the description.
Card {
    id: row

    property alias picture: picture.source
    property alias titleKey: title.key
    property alias descKey: desc.key
    property alias notes: notes.data
    default property alias content: side.data

    width: parent.width
    height: Math.max(230, words.height + 56, side.height + 48)
    border.color: Qt.lighter(tint, 1.45)

    data: [
        Icon { id: picture; objectName: "m_image"; x: 22; anchors.verticalCenter: parent.verticalCenter; size: 176 },
        Column {
            id: words
            x: 218
            anchors.verticalCenter: parent.verticalCenter
            width: side.x - x - 18
            spacing: 6

            Heading { id: title; objectName: "m_amount_text"; width: parent.width; size: 40 }
            Paragraph { id: desc; objectName: "m_desc_text"; centered: false; size: 28 }
            Column { id: notes; width: parent.width; spacing: 4 }
        },
        Column { id: side; x: row.width - width - 22; anchors.verticalCenter: parent.verticalCenter; width: 270; spacing: 6 }
    ]
}
