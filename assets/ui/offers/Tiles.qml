import QtQuick

// Takes reward tiles, and centres them in lines that are at most `room` wide.
Grid {
    property real room: parent.width
    property real tileWidth: Math.min(290, room / Math.max(1, Math.min(columns, visibleChildren.length)))

    objectName: "m_rewards"
    columns: 4
    rowSpacing: 14
}
