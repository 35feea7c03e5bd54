import QtQuick
import Kit

Item {
    anchors.fill: parent

    Splash {
        objectName: "m_screen"

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 380 }
    }
}
