import QtQuick
import Kit

Item {
    width: parent.width
    height: 84

    Heading { id: name; objectName: "m_name"; x: 8; y: 20; width: Math.min(implicitWidth, parent.width - 16); height: 60 }
    Rectangle { x: name.x + name.width + 24; y: 50; width: parent.width - x; height: 4; radius: 2; color: Theme.edge }
}
