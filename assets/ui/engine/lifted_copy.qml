import QtQuick
import Engine

// A live picture of a control, with some room for what sticks out of it.
TouchArea {
    id: copy

    property Item control
    readonly property int overhang: 24

    blocker: true

    ShaderEffectSource {
        visible: copy.width > 0
        anchors.fill: parent
        anchors.margins: -copy.overhang
        sourceItem: copy.control
        sourceRect: copy.control ? Qt.rect(-copy.overhang, -copy.overhang, copy.control.width + 2 * copy.overhang,
                                           copy.control.height + 2 * copy.overhang) : Qt.rect(0, 0, 0, 0)
    }
}
