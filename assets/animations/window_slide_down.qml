import QtQuick
import Kit

Clip {
    id: clip

    NumberAnimation { target: clip.target; property: "lowered"; to: 1; duration: 180; easing.type: Easing.InCubic }
}
