import QtQuick
import Engine

// What the code tells every display of one of the twelve rewards.
TouchArea {
    property string picture
    property int amount: 1
    property bool claimed: false
    property bool ready: false
    // The way from the reward before to this one, 0 to 1.
    property real progress: 0
}
