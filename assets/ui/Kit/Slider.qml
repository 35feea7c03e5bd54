import QtQuick
import Engine

TouchArea {
    id: slider

    property real fill: 0
    signal moved

    height: Theme.touch
    keepsPointer: true
    onPointedAt: x => {
        fill = Math.max(0, Math.min(1, (x - knob.width / 2) / (width - knob.width)));
        moved();
    }

    Bar {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 40
        fill: (knob.x + knob.width / 2) / width
        tint: Theme.tones.violet.top
    }
    Gloss {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: slider.fill * (slider.width - width)
        width: 76
        height: 86
        radius: 38
        tone: slider.interactable ? "gold" : "slate"
        sunk: slider.pressed
    }
}
