import QtQuick
import Engine

TouchArea {
    id: toggle

    property bool checked: false

    width: 170
    height: Theme.touch
    onClicked: checked = !checked

    Well {
        anchors.centerIn: parent
        width: 150
        height: 80
        // Not quite half the height: a pill of exactly half leaves a seam across its middle on the software renderer
        // at some scales.
        radius: 38
        color: toggle.checked ? Theme.tones.green.bottom : Theme.well

        Rectangle {
            x: toggle.checked ? 78 : 8
            y: 8
            width: 64
            height: 64
            radius: 32
            color: toggle.checked ? Theme.text : Theme.softText

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
