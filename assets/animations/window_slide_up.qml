import QtQuick
import Kit

Clip {
    id: clip

    NumberAnimation { target: clip.target; property: "lowered"; from: 1; to: 0; duration: 190; easing.type: Easing.OutCubic }
}
