import QtQuick
import Kit

// Asks the developer for a value; the title says which.
Popup {
    closable: true
    windowWidth: 860

    TextField { objectName: "m_input_field"; width: parent.width }
    Button { objectName: "m_done"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
