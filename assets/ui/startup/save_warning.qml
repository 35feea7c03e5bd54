import QtQuick
import Kit

Rectangle {
    z: 1
    width: parent ? parent.width : 0
    height: warning.height + 32
    color: Theme.tones.red.lip

    Paragraph { id: warning; x: Theme.margin; y: 16; width: parent.width - 2 * x; key: "SAVE_FAILING"; color: Theme.text }
}
