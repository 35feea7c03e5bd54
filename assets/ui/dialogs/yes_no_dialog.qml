import QtQuick
import Kit

Popup {
    titleKey: "ARE_YOU_SURE"

    Showcase { height: 240; source: "art/icons/warning"; shining: false }
    Paragraph { objectName: "m_message"; size: 40; color: Theme.text }
    Row {
        spacing: 24

        Button { objectName: "m_no"; width: 390; tone: "red"; key: "NO" }
        Button { objectName: "m_yes"; width: 390; key: "YES" }
    }
}
