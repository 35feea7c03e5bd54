import QtQuick
import Engine
import Kit

TouchArea {
    anchors.fill: parent
    blocker: true

    Spinner { anchors.centerIn: parent }
}
