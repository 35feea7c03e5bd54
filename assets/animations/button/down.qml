import QtQuick
import Kit

Clip {
    id: clip

    NumberAnimation { target: clip.target; property: "scale"; to: 0.92; duration: 70; easing.type: Easing.OutQuad }
}
