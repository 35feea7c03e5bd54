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

        // The software renderer makes its picture upside down, to be turned over into a new one after each change of
        // the control: there the control is taken from the bottom up instead, and shown as it is made.
        readonly property bool upsideDown: GraphicsInfo.api === GraphicsInfo.Software

        visible: copy.width > 0
        anchors.fill: parent
        anchors.margins: -copy.overhang
        // As many pixels as it covers: a larger picture would be scaled down afresh in every frame that draws over it.
        textureSize: Qt.size(Math.ceil(picture.width * Stage.pixelScale), Math.ceil(picture.height * Stage.pixelScale)) // qmllint disable unqualified
        sourceItem: copy.control
        // The copy lies over the control, which need not be drawn under it as well.
        hideSource: true
        textureMirroring: upsideDown ? ShaderEffectSource.NoMirroring : ShaderEffectSource.MirrorVertically
        sourceRect: copy.control ? Qt.rect(-copy.overhang, upsideDown ? copy.control.height + copy.overhang : -copy.overhang,
                                           copy.control.width + 2 * copy.overhang,
                                           (upsideDown ? -1 : 1) * (copy.control.height + 2 * copy.overhang))
                                 : Qt.rect(0, 0, 0, 0)
    }
}
