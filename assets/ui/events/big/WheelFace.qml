import QtQuick
import Engine
import Kit

// The six sectors of the wheel. Sector i sits under the pointer when the face is turned by i × 60 degrees
// clockwise, so it is drawn at i × 60 degrees counter-clockwise from the top.
Item {
    id: face

    property bool glows: true
    property string source: "art/slot/wheel"

    width: 820
    height: 820

    // The pictures turn as one picture: its sectors are drawn again only when they change, not in each frame of a turn.
    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.smooth: true
        // Stage is the engine's own object, which it gives every template.
        layer.textureSize: Qt.size(width * Stage.pixelScale, height * Stage.pixelScale) // qmllint disable unqualified

        Icon { anchors.fill: parent; size: parent.width; source: face.source }
        Repeater {
            model: 6

            Item {
                required property int index

                objectName: "sector_" + index
                anchors.fill: parent
                rotation: -index * 60

                // Surfaces, not rectangles: a hidden face, as the mini slot's until it comes up, rasters none of its corners.
                Surface {
                    objectName: "m_glow"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: 250
                    height: 290
                    radius: 60
                    color: "#55ffd45e"
                    border.width: 6
                    border.color: Theme.gold
                }
                Icon { objectName: "m_icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; size: 130 }
            }
        }
    }
    // The amounts ride on their sectors but stay upright as the face turns, so that a 6 never reads as a 9.
    Repeater {
        model: 6

        Item {
            required property int index
            // From the face's middle to the middle of the amount, and the sector's direction from the top.
            readonly property real reach: 164
            readonly property real bearing: -index * 60 * Math.PI / 180

            objectName: "amount_" + index
            // The linter does not follow the template's ids into a delegate, where QML finds them.
            x: face.width / 2 + reach * Math.sin(bearing) - width / 2 // qmllint disable unqualified
            y: face.height / 2 - reach * Math.cos(bearing) - height / 2 // qmllint disable unqualified
            width: 200
            height: 64
            rotation: -face.rotation // qmllint disable unqualified

            // A dark pill under the count, so that it reads on every sector's colour.
            Surface {
                anchors.centerIn: parent
                width: Math.max(count.contentWidth + 36, 80)
                height: 56
                radius: 28
                color: "#1b1640"
            }
            Figure {
                id: count
                objectName: "m_count"
                anchors.fill: parent
                centered: true
                size: 46
                style: Text.Outline
                styleColor: Theme.outline
            }
        }
    }
}
