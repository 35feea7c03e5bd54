import QtQuick
import Kit

// Bars of the business rows' shape, whose edges lie between pixels, on a card; a sheen passes over them.
Item {
    id: sheen

    property real along: 0

    anchors.fill: parent

    Card {
        x: 41
        y: 33
        width: 900
        height: 500

        Repeater {
            model: 3

            Bar {
                required property int index

                x: 27 + 3 * index
                y: 41 + 141 * index
                width: 700
                height: 67 + index
                fill: index === 2 ? 0.6 : 1
                tint: "#1f8a4c"
                passedOver: true

                Rectangle {
                    x: 5 + sheen.along * (parent.width - 120) // qmllint disable unqualified
                    y: 5
                    width: 110
                    height: parent.height - 10
                    radius: 19
                    color: "#60ffffff"
                }
            }
        }
    }
}
