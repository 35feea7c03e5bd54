import QtQuick
import Kit

// What a value used to be, under a red line. It takes no room while it is empty.
Label {
    id: former
    property bool crossed: true

    visible: text !== ""
    size: Theme.small
    color: Theme.softText

    Rectangle {
        visible: former.crossed
        x: former.centered ? (former.width - width) / 2 : -8
        anchors.verticalCenter: parent.verticalCenter
        width: former.contentWidth + 16
        height: 3
        radius: 2
        color: Theme.tones.red.top
    }
}
