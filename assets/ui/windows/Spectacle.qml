import QtQuick
import Kit

// A short film in the middle of a dark screen. Its clip runs `progress` from 0 to 1, and all its actors follow that.
// Children are placed about the centre of the screen.
Item {
    id: film

    property real progress: 0
    property alias clipName: clip.name
    property int duration: 1600
    property alias captionKey: caption.key
    default property alias actors: stage.data

    // The part of the stretch from `start` to `end` that has passed.
    function during(start, end) {
        return Math.max(0, Math.min(1, (progress - start) / (end - start)));
    }

    anchors.fill: parent

    data: [
        Clip {
            id: clip
            NumberAnimation { target: film; property: "progress"; from: 0; to: 1; duration: film.duration }
        },
        Backdrop { maximumFade: 0.92 },
        Item {
            objectName: "m_window"
            anchors.fill: parent

            Item { id: stage; anchors.centerIn: parent }
            Heading { id: caption; x: 60; y: parent.height / 2 + 480; width: parent.width - 120; centered: true; size: Theme.title }
        }
    ]
}
