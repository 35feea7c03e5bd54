import QtQuick
import Kit

// A list of rows, each of its own colour, that know whether they are in view. Two are out of sight at the top.
ScrollView {
    width: 600
    height: 700
    reach: 150
    spacing: 0
    endPadding: 0

    Repeater {
        model: 12

        Rectangle {
            required property int index
            property bool inView: true

            objectName: "m_row_" + index
            width: 600
            height: 200
            color: Qt.hsla(index / 12, 0.8, 0.5, 1)
        }
    }
}
