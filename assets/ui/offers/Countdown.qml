import QtQuick
import Kit

// A clock and the time that an offer has left.
Well {
    width: 300
    height: 66

    Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 50; source: "art/icons/clock" }
    Figure { objectName: "m_countdown"; x: 64; width: parent.width - 80; height: parent.height; centered: true; size: Theme.small }
}
