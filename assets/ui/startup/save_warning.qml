import QtQuick
import Kit

// Just above the bottom bar, where it hides neither the money in the header nor a button.
Rectangle {
    z: 1
    y: parent ? parent.height - Theme.barHeight - height : 0
    width: parent ? parent.width : 0
    height: warning.height + 32
    color: Theme.tones.red.lip

    Paragraph { id: warning; x: Theme.margin; y: 16; width: parent.width - 2 * x; key: "SAVE_FAILING"; color: Theme.text }
}
