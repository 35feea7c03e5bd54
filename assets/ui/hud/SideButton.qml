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
    // The count goes into a badge, and the caption stays.
    property bool counted: false
    property bool twoLines: false
    readonly property color rim: lit ? Theme.green : accent

    width: 150
    height: 164
    onVisibleChanged: if (visible) pop.restart()

    NumberAnimation { id: pop; target: disc; property: "scale"; from: 0.5; to: 1; duration: 240; easing.type: Easing.OutBack }

    Item {
        objectName: "m_active_group"
        anchors.fill: parent

        Card {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            y: (button.twoLines ? -8 : 10) + (button.pressed ? 4 : 0)
            width: 120
            height: 120
            radius: 60
            border.width: 6
            border.color: button.fleeting ? Theme.well : button.rim

            Shape {
                id: ring

                property real progress: 1

                objectName: "m_outline"
                visible: button.fleeting
                anchors.fill: parent

                ShapePath {
                    strokeWidth: 9
                    strokeColor: ring.progress > 0.25 ? Theme.gold : Theme.red
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap

                    PathAngleArc { centerX: 60; centerY: 60; radiusX: 57; radiusY: 57; startAngle: -90; sweepAngle: Math.round(360 * ring.progress) }
                }
            }
            Icon { id: picture; objectName: "m_active_image"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; size: 82 }
        }
        Well {
            visible: caption.text !== "" || timer.text !== ""
            x: button.twoLines ? 0 : 5
            y: 158 - height
            width: parent.width - 2 * x
            height: button.twoLines ? 62 : 44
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
                // Two lines start at the least size of the look. A word breaks only where its text has a soft hyphen;
                // a name that does not fit so shrinks.
                minimumPixelSize: button.twoLines ? 20 : 18
                wrapMode: button.twoLines ? Text.WordWrap : Text.NoWrap
                fontSizeMode: Text.Fit
                lineHeightMode: button.twoLines ? Text.FixedHeight : Text.ProportionalHeight
                lineHeight: button.twoLines ? 28 : 1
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
            x: button.counted ? parent.width - 50 : 11
            y: button.counted ? 4 : 114
            width: button.counted ? 46 : parent.width - 22
            height: button.counted ? 46 : 44
            centered: true
            size: Theme.tiny
            minimumPixelSize: 18
            color: button.lit ? Theme.green : Theme.text
        }
        Badge { objectName: "m_notification"; visible: false; x: parent.width - width - 4; y: 4 }
    }
}
