import QtQuick
import Engine

// One face of a die, placed by code with an affine map from its die's centre: a projection of the cube that the
// code turns. It darkens as it turns away from the player.
Item {
    id: die

    property int face: 1
    property real ma: 1
    property real mb: 0
    property real mc: 0
    property real md: 1
    property real mtx: 0
    property real mty: 0
    property real light: 1

    width: 128
    height: 128
    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(die.ma, die.mc, 0, die.mtx, die.mb, die.md, 0, die.mty, 0, 0, 1, 0, 0, 0, 0, 1)
    }

    Picture {
        anchors.fill: parent
        source: "art/dice/die_back"
    }
    Picture {
        anchors.fill: parent
        source: "art/dice/die_face_" + die.face
        opacity: die.light
    }
}
