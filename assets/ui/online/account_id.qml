import QtQuick
import Kit

Popup {
    titleKey: "OKX_VERIFICATION_TITLE"
    closable: true

    Showcase { height: 220; source: "art/icons/shield"; shining: false }
    Paragraph { key: "OKX_VERIFICATION_TEXT"; color: Theme.text }
    TextField { objectName: "m_input"; width: parent.width; placeholderKey: "OKX_VERIFICATION_PLACEHOLDER" }
    Row {
        spacing: Theme.gap

        Button { objectName: "m_insert_btn"; width: 392; tone: "blue"; key: "OKX_PASTE" }
        Button { objectName: "m_ok"; width: 392; key: "OK" }
    }
}
