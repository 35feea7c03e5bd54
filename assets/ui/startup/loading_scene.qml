import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    // A short journey between two worlds: the world ahead comes closer while the game makes it ready.
    TouchArea {
        id: travel

        // Set when the world ahead is known.
        property string background
        property string preview
        property alias nameKey: name.key

        objectName: "m_screen"
        anchors.fill: parent
        blocker: true
        onPreviewChanged: arrival.restart()

        Rectangle { anchors.fill: parent; color: Theme.night }
        Picture { id: sky; anchors.fill: parent; source: travel.background; mode: Picture.Cover; opacity: 0 }
        Column {
            id: destination
            width: parent.width
            y: parent.height * 0.3
            opacity: 0
            spacing: Theme.gap

            Showcase { id: world; height: 560; source: travel.preview; glow: Theme.violet; visible: travel.preview !== "" }
            Heading { id: name; width: parent.width; centered: true; size: Theme.hero }
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 380 }

        ParallelAnimation {
            id: arrival
            NumberAnimation { target: sky; property: "opacity"; from: 0; to: 1; duration: 700; easing.type: Easing.OutQuad }
            NumberAnimation { target: sky; property: "scale"; from: 1.25; to: 1; duration: 1000; easing.type: Easing.OutCubic }
            NumberAnimation { target: destination; property: "opacity"; from: 0; to: 1; duration: 350 }
            NumberAnimation { target: destination; property: "y"; from: travel.height * 0.42; to: travel.height * 0.3; duration: 700; easing.type: Easing.OutBack }
        }
    }
}
