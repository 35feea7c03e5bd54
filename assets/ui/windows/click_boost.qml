import QtQuick
import Engine
import Kit

// While the boost is running, the whole card takes taps.
Card {
    id: strip

    property bool running: false

    width: parent.width
    height: 160
    border.color: running ? Theme.gold : Theme.edge

    TouchArea { id: pad; objectName: "m_click_button"; anchors.fill: parent }
    Item {
        id: mascot
        x: 84
        y: 80

        Rays { anchors.centerIn: parent; visible: strip.running; size: 190 }
        Icon { objectName: "m_click_boost_image"; anchors.centerIn: parent; size: 128; scale: pad.pressed && strip.running ? 0.88 : 1; source: "art/icons/rocket" }
        Template { objectName: "m_run_effect"; Particles { source: Theme.coin; count: 5; size: 48; reach: 170; duration: 700 } }
    }
    Heading {
        x: 168
        y: 18
        width: hint.x - x
        height: 54
        size: Theme.body
        color: strip.running ? Theme.gold : Theme.text
        key: strip.running ? "CLICK_BOOSTER_TAP" : "CLICK_BOOSTER_NAME"
    }
    Bar {
        objectName: "m_slider"
        x: 168
        y: 80
        width: hint.x - x
        height: 58

        Figure { objectName: "m_timer_text"; anchors.centerIn: parent; size: 32 }
    }
    TouchArea {
        id: hint
        objectName: "m_hint_button"
        visible: !strip.running
        x: start.x - (visible ? width : 16)
        y: 25
        width: Theme.touch
        height: Theme.touch

        Icon { anchors.centerIn: parent; size: 64; source: "art/icons/info" }
    }
    Button { id: start; objectName: "m_start_button"; visible: !strip.running; x: parent.width - width - 20; y: 20; width: 250; height: 120; textSize: Theme.body }
    Icon { visible: strip.running; anchors.centerIn: start; size: 110; scale: pad.pressed ? 0.85 : 1; source: "art/icons/hand" }
}
