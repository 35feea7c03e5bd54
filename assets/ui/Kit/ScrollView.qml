import QtQuick

// A list that scrolls by drag and wheel. Its children are the rows, in the item "content".
Flickable {
    id: view

    property bool sideways: false
    property bool locked: false
    property alias spacing: rows.spacing
    // How the rows move to their new places when one comes or goes.
    property alias move: rows.move
    property int endPadding: Theme.gap
    // How far beyond a row what it shows may reach, as its effects fly out: a row farther out of view is not drawn.
    property real reach: 240
    readonly property real range: Math.max(0, sideways ? contentWidth - width : contentHeight - height)
    default property alias content: rows.data

    function halt() {
        glide.stop();
        cancelFlick();
    }

    clip: true
    interactive: !locked
    pixelAligned: true
    flickableDirection: sideways ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    flickDeceleration: 4000
    maximumFlickVelocity: 8000
    contentWidth: sideways ? rows.implicitWidth + endPadding : width
    contentHeight: sideways ? height : rows.implicitHeight + endPadding
    onDragStarted: glide.stop()
    // A row that declares `property bool inView` learns whether any of it is in view.
    Component.onCompleted: Stage.watch(view, rows, reach) // qmllint disable unqualified

    data: [
        Grid {
            id: rows
            objectName: "content"
            parent: view.contentItem
            width: view.sideways ? implicitWidth : view.width
            columns: view.sideways ? -1 : 1
            rows: view.sideways ? 1 : -1
            spacing: Theme.gap
        },
        NumberAnimation {
            id: glide
            target: view
            property: view.sideways ? "contentX" : "contentY"
            duration: 140
            easing.type: Easing.OutQuad
        },
        WheelHandler {
            enabled: !view.locked
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const from = glide.running ? glide.to : view[glide.property];
                view.halt();
                glide.to = Math.max(0, Math.min(view.range, from - 2 * (event.angleDelta.y || event.angleDelta.x)));
                glide.start();
            }
        }
    ]
}
