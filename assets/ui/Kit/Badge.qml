import QtQuick
import Engine

// The red mark of something new. Its label is "!" unless code gives it a count; `icon` puts a picture before it.
// A surface, so that a badge made hidden rasters its round ends only once it shows.
Surface {
    id: badge

    property alias text: mark.text
    property alias key: mark.key
    property string icon: ""

    width: Math.max(height, content.width + 26)
    height: 50
    radius: height / 2
    color: Theme.tones.red.bottom
    border.width: 4
    border.color: Theme.outline

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        Icon { visible: badge.icon !== ""; size: 38; source: badge.icon; anchors.verticalCenter: parent.verticalCenter }
        Figure { id: mark; size: Theme.small; text: "!"; anchors.verticalCenter: parent.verticalCenter }
    }
}
