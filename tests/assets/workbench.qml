import QtQuick
import Engine
import Kit

// One of everything that the engine's tests need.
Item {
    anchors.fill: parent

    Button { objectName: "m_first"; x: 40; y: 40; text: "First" }
    Button { objectName: "m_second"; x: 560; y: 40; text: "Second" }
    Toggle { objectName: "m_toggle"; x: 40; y: 200 }
    Slider { objectName: "m_slider"; x: 300; y: 200; width: 600 }
    TextField { objectName: "m_field"; x: 40; y: 340; width: 600 }
    Label { objectName: "m_plain"; x: 40; y: 480 }
    TouchArea {
        objectName: "m_rich"
        x: 40; y: 540; width: 900; height: 60

        Label { rich: true }
    }
    Icon { objectName: "m_picture"; x: 800; y: 340; size: 200; source: "art/icons/energy" }
    Item {
        id: mover
        objectName: "m_mover"

        Clip {
            name: "go"
            NumberAnimation { target: mover; property: "x"; from: 0; to: 100; duration: 500 }
            Mark { name: "halfway" }
            PauseAnimation { duration: 250 }
            NumberAnimation { target: mover; property: "x"; to: 200; duration: 250 }
        }
    }
    ScrollView {
        objectName: "m_list"
        y: 700; width: 1080; height: 600
        spacing: 0
        endPadding: 0

        Template { objectName: "m_row"; Button { width: 1080; height: 200 } }
    }
    TouchArea { objectName: "m_filter"; visible: false; anchors.fill: parent; blocker: true; Rectangle { anchors.fill: parent; color: "black" } }
    Item { objectName: "m_top"; anchors.fill: parent }
    // A former price, struck out, in a window that grows in.
    Template {
        objectName: "m_struck"

        Rectangle {
            anchors.fill: parent
            color: "#3a3d68"

            Item {
                objectName: "m_grower"
                anchors.fill: parent
                Figure { x: 100; y: 100; size: 54; color: Theme.softText; font.strikeout: true; text: "29.99 USD" }
            }
        }
    }
    // Texts that a player can and cannot read, over the whole screen.
    Template {
        objectName: "m_readability"

        Rectangle {
            anchors.fill: parent
            color: "#3a3d68"

            Label { x: 40; y: 40; size: 18; minimumPixelSize: 18; text: "Tiny" }
            Label { x: 40; y: 120; width: 120; minimumPixelSize: 10; text: "A long line that shrinks" }
            Label { x: 40; y: 200; color: "#5d6192"; text: "Faint" }
            Label { x: 40; y: 280; text: "Clear" }
            Label { x: 40; y: 520; text: "Öl, Ёж — 日本語 한국어" }
            Label { x: 40; y: 600; text: "Box \uE000" }
            Paragraph { x: 40; y: 680; width: 300; color: Theme.text; text: "Two short lines of words" }
            Paragraph { x: 40; y: 860; width: 300; color: Theme.text; text: "Unbreakable\u00a0words\u00a0here" }
            Label { x: 40; y: 360; size: 18; minimumPixelSize: 18; color: "#5d6192"; text: "Dimmed" }
            Rectangle { x: 0; y: 340; width: 600; height: 80; color: "#05051a"; opacity: 0.8 }
            Item {
                property bool passing: true
                Label { x: 40; y: 440; size: 12; minimumPixelSize: 12; color: "#5d6192"; text: "Passing" }
            }
        }
    }
}
