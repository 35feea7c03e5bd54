import QtQuick
import QtQuick.Layouts
import Engine

// It looks selected while its child "m_active_state_object" is active.
TouchArea {
    id: tab

    property alias key: caption.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Gloss {
        id: selection
        objectName: "m_active_state_object"
        visible: false
        anchors.fill: parent
        anchors.margins: 8
        radius: 22
        tone: "violet"
    }
    Heading {
        id: caption
        objectName: "caption"
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 10
        centered: true
        size: Theme.body
        color: selection.visible ? Theme.text : Theme.softText
        opacity: tab.pressed ? 0.7 : 1
    }
}
