import QtQuick
import QtQuick.Shapes

// What a screen of the game animates while it is left alone, in plain Qt Quick with nothing else: the sheens over the
// running businesses' bars, the lesson's hand and the glowing frame of its control over its tint, the draining rings
// of side buttons, the turning rays of a window, the dice pawn breathing, the bars of running businesses filling. The benchmark sets how many of each, and measures a screen at rest beside it.
Rectangle {
    id: scene

    property int sheens: 6
    property bool hand: false
    property url handSource
    property int glows: 0
    property int rings: 0
    property int rays: 0
    property url raysSource
    property int pawns: 0
    property url pawnSource
    // The seconds over which each growing bar fills, apart by spaces.
    property string barCycles
    readonly property var cycles: barCycles.length > 0 ? barCycles.split(" ").map(Number) : []

    anchors.fill: parent
    color: "#141138"

    Repeater {
        model: scene.sheens

        Rectangle {
            id: bar

            required property int index
            property real sweep

            x: 226
            y: 290 + 230 * index
            width: 834
            height: 68
            radius: 24
            color: "#0c0a26"

            Rectangle {
                x: 5 + bar.sweep * (bar.width - 10 - width)
                y: 5
                width: 110
                height: bar.height - 10
                radius: 19
                opacity: Math.sin(Math.PI * bar.sweep)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00ffffff" }
                    GradientStop { position: 1; color: "#30ffffff" }
                }
            }
            NumberAnimation on sweep { from: 0; to: 1; duration: 1100; loops: Animation.Infinite }
        }
    }

    // Below the sheens' bars.
    Item {
        y: 230 * scene.sheens

        Repeater {
            model: scene.cycles

            Rectangle {
                id: well

                required property int index
                required property real modelData
                property real fill

                x: 226
                y: 290 + 230 * index
                width: 834
                height: 68
                radius: 24
                color: "#0c0a26"

                Rectangle {
                    x: 5
                    y: 5
                    width: 2 * Math.round((well.width - 10) * well.fill / 2)
                    height: well.height - 10
                    radius: 19
                    color: "#12803a"

                    Rectangle { x: 8; y: 4; width: Math.max(parent.width - 16, 0); height: parent.height * 0.28; radius: height / 2; color: "#30ffffff" }
                }
                NumberAnimation on fill { from: 0; to: 1; duration: 1000 * well.modelData; loops: Animation.Infinite }
            }
        }
    }

    Rectangle { visible: scene.glows > 0; anchors.fill: parent; color: "#b005051a" }
    Repeater {
        model: scene.glows

        Rectangle {
            id: glow

            required property int index

            x: 170
            y: 280 + 300 * index
            width: 640
            height: 250
            radius: 40
            color: "#30367c"
            border.width: 6

            SequentialAnimation on border.color {
                loops: Animation.Infinite
                ColorAnimation { from: "#ffd45e"; to: "#ffffff"; duration: 500 }
                ColorAnimation { to: "#ffd45e"; duration: 500 }
            }
        }
    }
    Item {
        id: finger

        property real back

        visible: scene.hand
        x: 300
        y: 420

        Image { x: finger.back - 30; y: finger.back - 20; width: 200; height: 200; sourceSize.width: 100; sourceSize.height: 100; source: scene.handSource }
        SequentialAnimation on back {
            running: scene.hand
            loops: Animation.Infinite
            NumberAnimation { to: 30; duration: 480; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 280; easing.type: Easing.InQuad }
        }
    }

    Repeater {
        model: scene.rings

        Shape {
            id: ring

            required property int index
            property real progress

            x: 900
            y: 400 + 200 * index
            width: 120
            height: 120

            ShapePath {
                strokeWidth: 10
                strokeColor: "#f5c542"
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                strokeStyle: ShapePath.DashLine
                dashPattern: [ring.progress * 36, 37]
                startX: ring.width
                startY: 0

                PathLine { x: 20; y: 0 }
                PathArc { x: 0; y: 20; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
                PathLine { x: 0; y: 100 }
                PathArc { x: 20; y: 120; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
                PathLine { x: 120; y: 120 }
            }
            NumberAnimation on progress { from: 1; to: 0; duration: 600000 }
        }
    }

    Repeater {
        model: scene.pawns

        Image {
            id: pawn

            required property int index
            property real breath

            x: 480
            y: 900 + 300 * index
            width: 116
            height: 158
            sourceSize.width: 58
            sourceSize.height: 79
            source: scene.pawnSource // qmllint disable unqualified
            transform: Scale {
                origin.x: 58
                origin.y: 158
                xScale: 1 - 0.02 * Math.sin(2 * Math.PI * pawn.breath)
                yScale: 1 + 0.035 * Math.sin(2 * Math.PI * pawn.breath)
            }

            NumberAnimation on breath { from: 0; to: 1; duration: 3000; loops: Animation.Infinite }
        }
    }

    Repeater {
        model: scene.rays

        Image {
            id: turning

            required property int index
            property real turn

            x: 90
            y: 500 + 700 * index
            width: 900
            height: 900
            sourceSize.width: 450
            sourceSize.height: 450
            source: scene.raysSource // qmllint disable unqualified
            rotation: Math.floor(turn / 0.75) * 0.75

            NumberAnimation on turn { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }
    }
}
