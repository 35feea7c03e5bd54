import QtQuick
import Kit

Popup {
    titleKey: "NO_CONNECTION_TITLE"
    tone: "red"

    Showcase { height: 300; source: "art/icons/no_connection"; shining: false }
    Paragraph { key: "NO_CONNECTION_DESC"; size: 40; color: Theme.text }
}
