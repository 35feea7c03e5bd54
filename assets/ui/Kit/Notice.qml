import QtQuick

// A line that code shows for a moment, with `notices::tell`.
Card {
    property bool good: true

    visible: false
    anchors.horizontalCenter: parent.horizontalCenter
    width: 860
    height: 130
    tint: good ? Theme.tones.green.lip : Theme.tones.red.lip
    border.color: good ? Theme.green : Theme.red

    Paragraph { x: 24; y: 10; width: parent.width - 48; height: parent.height - 20; color: Theme.text }
}
