import QtQuick
import Kit

// One of the two packs of a one-plus-one offer. Its children go below the rewards.
Well {
    default property alias content: column.data

    width: parent.width
    height: column.height + 52
    color: Theme.surfaceLow

    Column {
        id: column
        x: 16
        y: 28
        width: parent.width - 32
        spacing: 20

        Tiles { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
