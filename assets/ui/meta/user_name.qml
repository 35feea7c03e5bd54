import QtQuick
import Kit

Popup {
    titleKey: "USER_NAME_TITLE"

    Paragraph { key: "USER_NAME_TEXT" }
    Heading { objectName: "m_default_name"; width: parent.width; centered: true; color: Theme.gold }
    TextField { objectName: "m_result_name"; width: parent.width }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
