import QtQuick
import Kit

// The developer's lines of a tile's draw, made over the tile only when the board's debug view is first switched on.
Rectangle {
    id: lines

    objectName: "m_debug"
    anchors.fill: parent
    color: "#c0141138"
    radius: 20

    Column {
        anchors.centerIn: parent

        Label { objectName: "m_debug_guarantee"; width: lines.width - 12; size: Theme.tiny; centered: true }
        Label { objectName: "m_debug_pass"; width: lines.width - 12; size: Theme.tiny; centered: true }
        Label { objectName: "m_debug_probability"; width: lines.width - 12; size: Theme.tiny; centered: true }
    }
}
