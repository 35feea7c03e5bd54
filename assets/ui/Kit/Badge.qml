import QtQuick

// The red mark of something new. Its label is "!" unless code gives it a count.
Rectangle {
    property alias text: mark.text
    property alias key: mark.key

    width: Math.max(height, mark.width + 26)
    height: 50
    radius: height / 2
    color: Theme.tones.red.bottom
    border.width: 4
    border.color: Theme.outline

    Figure { id: mark; anchors.centerIn: parent; size: Theme.small; text: "!" }
}
