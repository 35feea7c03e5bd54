import QtQuick
import Kit

Clip {
    id: clip

    ParallelAnimation {
        NumberAnimation { target: clip.target; property: "scale"; from: 0.7; to: 1; duration: 190; easing.type: Easing.OutBack }
        NumberAnimation { target: clip.target; property: "opacity"; from: 0; to: 1; duration: 100 }
    }
}
