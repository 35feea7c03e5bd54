import QtQuick
import Engine

// Darkens an event's screen under what comes in front of it, and takes the taps that miss that.
Rectangle {
    // The event whose screen it darkens, "slot" or "dice": each has its own shade.
    property string event: "slot"

    anchors.fill: parent
    color: ({ slot: "#d0070826", dice: "#d0041a22" })[event]
    TouchArea { anchors.fill: parent; blocker: true }
}
