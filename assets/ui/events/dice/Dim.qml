import QtQuick
import Engine

// Darkens the dice event's screen under what comes in front of it, and takes the taps that miss that.
Rectangle {
    anchors.fill: parent
    color: "#d0041a22"
    TouchArea { anchors.fill: parent; blocker: true }
}
