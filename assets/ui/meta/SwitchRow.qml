import QtQuick
import Kit

// A setting and its switch, which is called `name`.
Item {
    property alias name: toggle.objectName
    property alias icon: picture.source
    property alias key: caption.key

    width: parent.width
    height: 116

    Icon { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 76 }
    Label { id: caption; x: 124; width: toggle.x - x - 10; height: parent.height; size: 40 }
    Toggle { id: toggle; x: parent.width - width - 14; anchors.verticalCenter: parent.verticalCenter }
}
