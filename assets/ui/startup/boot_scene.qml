import QtQuick
import Kit

Item {
    anchors.fill: parent

    Splash {
        objectName: "m_screen"

        Bar {
            objectName: "m_progress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 340
            width: 760
            height: 56
            tint: Theme.tones.gold.bottom
        }
        Label {
            objectName: "m_version"
            x: Theme.margin
            anchors.verticalCenter: copy.verticalCenter
            size: Theme.small
            color: Theme.softText
        }
        Label {
            objectName: "m_copied"
            visible: false
            anchors.right: copy.left
            anchors.verticalCenter: copy.verticalCenter
            key: "PLAYER_ID_COPIED"
            size: Theme.small
            color: Theme.green
        }
        IconButton {
            id: copy
            objectName: "m_copy_id"
            x: parent.width - width - 20
            y: parent.height - height - 20
            icon: "art/icons/copy"
        }
        Item {
            objectName: "m_no_internet"
            visible: false
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: "#b005051a" }
            NoConnection {
                Button { objectName: "m_no_internet_ok"; anchors.horizontalCenter: parent.horizontalCenter; tone: "red"; key: "QUIT_GAME" }
            }
        }
    }
}
