import QtQuick

// The picture of a popup, in front of rays. It pops in whenever it is shown.
Item {
    id: showcase

    property alias source: picture.source
    property alias glow: rays.tint
    property alias shining: rays.visible

    width: parent ? parent.width : height
    height: 440
    onVisibleChanged: if (visible) pop.restart()

    Rays { id: rays; anchors.centerIn: parent; size: showcase.height * 1.25 }
    Icon { id: picture; anchors.centerIn: parent; size: showcase.height * 0.78 }
    NumberAnimation { id: pop; target: picture; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack }
}
