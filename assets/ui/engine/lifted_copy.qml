import QtQuick
import Engine

// A live picture of a control, with some room for what sticks out of it.
TouchArea {
    id: copy

    property Item control
    readonly property int overhang: 24

    blocker: true

    ShaderEffectSource {
        id: picture

        visible: copy.width > 0
        anchors.fill: parent
        anchors.margins: -copy.overhang
        // As many pixels as it covers: a larger picture would be scaled down afresh in every frame that draws over it.
        textureSize: Qt.size(Math.ceil(picture.width * Stage.pixelScale), Math.ceil(picture.height * Stage.pixelScale)) // qmllint disable unqualified
        sourceItem: copy.control
        // The copy lies over the control, which need not be drawn under it as well.
        hideSource: true
        sourceRect: copy.control ? Qt.rect(-copy.overhang, -copy.overhang, copy.control.width + 2 * copy.overhang,
                                           copy.control.height + 2 * copy.overhang) : Qt.rect(0, 0, 0, 0)
    }
}
