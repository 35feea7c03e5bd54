import QtQuick
import Kit

// A reward with its amount below it. Its parent says how wide it is.
Column {
    // Its parent is whichever row holds it, which qmllint cannot know.
    width: parent ? parent.tileWidth : 0 // qmllint disable type
    spacing: 10

    RewardIcon { anchors.horizontalCenter: parent.horizontalCenter; size: Math.min(130, parent.width - 18) }
    Struck { objectName: "m_former_title"; width: parent.width; centered: true }
    Paragraph { objectName: "m_title"; x: 10; width: parent.width - 20; size: 28; font.weight: Font.ExtraBold; color: Theme.text }
}
