import QtQuick
import Kit

Clip {
    id: clip

    ParallelAnimation {
        NumberAnimation { target: clip.target; property: "scale"; to: 0.8; duration: 180; easing.type: Easing.InBack }
        NumberAnimation { target: clip.target; property: "opacity"; to: 0; duration: 180; easing.type: Easing.InCubic }
    }
}
