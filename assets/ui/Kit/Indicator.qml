import QtQuick
import Engine

// An amount of a currency, in the label "m_value". While it is interactable it shows a plus that leads to more.
TouchArea {
    id: indicator

    property alias icon: icon.source

    width: 330
    height: Theme.touch

    Well {
        anchors.verticalCenter: parent.verticalCenter
        x: 20
        width: parent.width - x
        height: 72
        radius: height / 2
    }
    Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 80 }
    Figure {
        objectName: "m_value"
        anchors.verticalCenter: parent.verticalCenter
        x: 92
        width: parent.width - x - (plus.visible ? 76 : 20)
        size: 40
        minimumPixelSize: 22
    }
    Gloss {
        id: plus
        visible: indicator.interactable
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - 6
        width: 60
        height: 62
        radius: 20
        tone: "green"
        sunk: indicator.pressed

        Icon { anchors.centerIn: parent; size: 38; source: "art/icons/plus" }
    }
}
