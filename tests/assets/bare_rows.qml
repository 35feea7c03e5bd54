import QtQuick

// The benchmark's yardstick: twelve animated rows in plain Qt Quick, with no game behind them.
Rectangle {
    anchors.fill: parent
    color: "#141138"

    Column {
        x: 20
        spacing: 10

        Repeater {
            model: 12

            Rectangle {
                id: row

                required property int index
                property real phase

                width: 1040
                height: 150
                radius: 30
                color: "#30367c"

                NumberAnimation on phase { from: 0; to: 1; duration: 900 + 400 * row.index; loops: Animation.Infinite }
                Rectangle { x: 180; y: 70; width: 560 * row.phase; height: 60; radius: 20; color: "#17913f" }
                Text { x: 180; y: 14; text: "Row " + row.index; color: "white"; font.pixelSize: 40 }
                Text { x: 780; y: 50; text: (row.phase * 1000).toFixed(1); color: "white"; font.pixelSize: 44 }
            }
        }
    }
}
