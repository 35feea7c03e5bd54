import QtQuick
import Kit

Clip {
    id: clip

    NumberAnimation { target: clip.target; property: "scale"; to: 1; duration: 140; easing.type: Easing.OutBack }
}
