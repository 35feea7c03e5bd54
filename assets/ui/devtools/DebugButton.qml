import QtQuick
import Kit

// The button at the end of a debug popup's line.
Button {
    width: 252
    height: Theme.touch
    tone: "blue"
    capitals: false
    textSize: Theme.small
}
