import QtQuick
import Kit

// The gold frame of the tile the pawn stands on, made over the tile the first time the pawn stands there.
Rectangle {
    objectName: "m_highlight"
    anchors.fill: parent
    anchors.margins: -8
    radius: 38
    color: "transparent"
    border.width: 8
    border.color: Theme.gold
    visible: false
}
