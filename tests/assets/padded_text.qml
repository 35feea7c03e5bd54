import QtQuick
import Kit

// The same wrapped text twice: once given its place by paddings, once by its position.
Item {
    anchors.fill: parent

    Paragraph {
        objectName: "m_padded"
        width: 400
        topPadding: 70
        leftPadding: 40
        bottomPadding: 10
        text: "Friends who finish the tutorial show up here."
    }
    Paragraph { objectName: "m_placed"; x: 40; y: 70; width: 360; text: "Friends who finish the tutorial show up here." }
}
