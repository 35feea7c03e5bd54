import QtQuick
import Engine

// A small square button inside a touch target of full size.
TouchArea {
    id: button

    property string tone: "blue"
    property alias icon: icon.source
    property int faceSize: 92

    width: Theme.touch + 10
    height: width

    Gloss {
        anchors.centerIn: parent
        width: button.faceSize
        height: button.faceSize + 4
        radius: button.faceSize * 0.28
        tone: button.interactable ? button.tone : "slate"
        sunk: button.pressed

        Icon { id: icon; anchors.centerIn: parent; size: button.faceSize * 0.62 }
    }
}
