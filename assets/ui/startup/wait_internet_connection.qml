import QtQuick
import Kit

NoConnection {
    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
}
