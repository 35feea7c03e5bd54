import QtQuick
import QtQuick.Shapes
import Engine
import Kit

// A round short cut. Below it stands its timer or count, or else its caption.
TouchArea {
    id: button

    property alias icon: picture.source
    property alias key: caption.key
    property color accent: Theme.edge
    // Its boost or event is running.
    property bool lit: false
    property bool fleeting: false
    // It has run out, and stands a moment before the others close up.
    property bool leaving: false
    // The count goes into a badge, and the caption stays.
    property bool counted: false
    property bool twoLines: false
    // A timer too long for one line at the least size takes two, as a caption does.
    readonly property bool tall: twoLines || (timer.text !== "" && !counted && timerRuler.advanceWidth > width - 22)
    // A long name takes a third line rather than shrink, and lifts the disc.
    readonly property bool third: twoLines && captionRuler.advanceWidth > 1.8 * (width - 12)
    readonly property color rim: lit ? Theme.green : accent

    width: 184
    height: 164
    opacity: leaving ? 0.3 : 1
    onVisibleChanged: if (visible) pop.restart()

    Behavior on opacity { NumberAnimation { duration: 200 } }

    NumberAnimation { id: pop; target: disc; property: "scale"; from: 0.5; to: 1; duration: 240; easing.type: Easing.OutBack }

    Item {
        objectName: "m_active_group"
        anchors.fill: parent

        Card {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            y: (button.third ? -36 : button.tall ? -8 : 10) + (button.pressed ? 4 : 0)
            width: 120
            height: 120
            radius: 60
            border.width: 6
            border.color: button.fleeting ? Theme.well : button.rim

            // A band round the left of the disc, open on the right, that drains towards its top end.
            Shape {
                id: ring

                property real progress: 1
                readonly property real band: 10
                readonly property real corner: Math.max(Math.min(20, width / 2, height / 2), band / 2)
                readonly property real length: 2 * width + height - 4 * corner + Math.PI * corner

                objectName: "m_outline"
                visible: button.fleeting && progress > 0
                anchors.fill: parent

                ShapePath {
                    strokeWidth: ring.band
                    strokeColor: ring.progress > 0.25 ? Theme.gold : Theme.red
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    joinStyle: ShapePath.RoundJoin
                    strokeStyle: ShapePath.DashLine
                    // Dashes are counted in band widths: one dash as long as the part left, then a gap past the end.
                    dashPattern: [ring.progress * ring.length / ring.band, ring.length / ring.band + 1]
                    startX: ring.width
                    startY: 0

                    PathLine { x: ring.corner; y: 0 }
                    PathArc { x: 0; y: ring.corner; radiusX: ring.corner; radiusY: ring.corner; direction: PathArc.Counterclockwise }
                    PathLine { x: 0; y: ring.height - ring.corner }
                    PathArc { x: ring.corner; y: ring.height; radiusX: ring.corner; radiusY: ring.corner; direction: PathArc.Counterclockwise }
                    PathLine { x: ring.width; y: ring.height }
                }
            }
            Icon { id: picture; objectName: "m_active_image"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; size: 82 }
        }
        Well {
            visible: caption.text !== "" || timer.text !== ""
            x: button.tall ? 0 : 5
            y: 158 - height
            width: parent.width - 2 * x
            height: button.third ? 90 : button.tall ? 62 : 44
            radius: 22
            border.width: 2
            border.color: button.rim

            Heading {
                id: caption
                objectName: "m_active_lable"
                visible: button.counted || timer.text === ""
                anchors.fill: parent
                anchors.leftMargin: button.twoLines ? 6 : 8
                anchors.rightMargin: anchors.leftMargin
                centered: true
                size: Theme.tiny
                // Never below the least size of the look: a name that does not fit on one line takes two.
                minimumPixelSize: Theme.tiny
                wrapMode: button.twoLines ? Text.Wrap : Text.NoWrap
                maximumLineCount: 3
                fontSizeMode: Text.Fit
                lineHeightMode: button.twoLines ? Text.FixedHeight : Text.ProportionalHeight
                lineHeight: button.twoLines ? 28 : 1

                TextMetrics { id: captionRuler; font: caption.font; text: caption.text }
            }
        }
        Rectangle {
            visible: button.counted || value.text !== ""
            x: parent.width - width - 4
            y: 4
            width: Math.max(height, value.width + 18)
            height: 46
            radius: height / 2
            color: Theme.tones.violet.bottom
            border.width: 3
            border.color: Theme.outline

            Figure { id: value; objectName: "m_value_lable"; anchors.centerIn: parent; size: Theme.tiny }
        }
        Figure {
            id: timer
            objectName: "m_active_timer"
            x: button.counted ? parent.width - 50 : 6
            y: button.counted ? 4 : button.tall ? 96 : 114
            width: button.counted ? 46 : parent.width - 12
            height: button.counted ? 46 : button.tall ? 62 : 44
            centered: true
            size: Theme.tiny
            wrapMode: button.tall ? Text.WordWrap : Text.NoWrap
            fontSizeMode: button.tall ? Text.Fit : Text.HorizontalFit
            maximumLineCount: 2
            lineHeightMode: button.tall ? Text.FixedHeight : Text.ProportionalHeight
            lineHeight: button.tall ? 28 : 1
            color: button.lit ? Theme.green : Theme.text

            TextMetrics { id: timerRuler; font.family: Theme.figures; font.weight: Font.ExtraBold; font.pixelSize: Theme.tiny; text: timer.text }
        }
        Badge { objectName: "m_notification"; visible: false; x: parent.width - width - 4; y: 4 }
    }
}
