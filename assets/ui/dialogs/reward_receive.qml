import QtQuick
import Kit

Popup {
    titleKey: "YOUR_REWARD"

    Showcase {
        objectName: "m_picture"
        height: 460

        Particles { objectName: "m_sparkles"; anchors.centerIn: parent; count: 16; reach: 460 }
        Gloss {
            objectName: "m_duration"
            x: parent.width / 2 + 70
            y: parent.height - 130
            width: 190
            height: 96
            tone: "blue"

            Figure { anchors.fill: parent; anchors.margins: 12; centered: true; size: 50 }
        }
    }
    Paragraph { objectName: "m_name"; size: Theme.title; font.weight: Font.ExtraBold; color: Theme.gold }
    Paragraph { objectName: "m_message" }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
