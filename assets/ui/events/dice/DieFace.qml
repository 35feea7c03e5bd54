import QtQuick
import Engine

// One face of a die, placed by code with an affine map from its die's centre: a projection of the cube that the
// code turns. It darkens as it turns away from the player.
Item {
    id: die

    property int face: 1
    // Written whole by the code in each frame that turns the die: a binding over its six numbers would be worked out
    // again at each of them.
    property alias affine: map.matrix
    property real light: 1

    width: 128
    height: 128
    transform: Matrix4x4 { id: map }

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
