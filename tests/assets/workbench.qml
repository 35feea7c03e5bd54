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
}
