import QtQuick
import Kit

// A smart offer in the shop's list: a title and a countdown over its children.
Card {
    property alias titleKey: title.key
    default property alias content: column.data

    width: parent ? parent.width : 0
    height: column.y + column.height + 26
    tint: "#4a35a0"
    border.color: Theme.gold

    Heading { id: title; x: 30; y: 22; width: parent.width - 380; height: 66; color: Theme.gold }
    Countdown { x: parent.width - width - 24; y: 22 }
    Column { id: column; x: 24; y: 108; width: parent.width - 48; spacing: 20 }
}
