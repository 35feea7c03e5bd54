import QtQuick
import Kit

Popup {
    titled: false

    Showcase { height: 320; source: "art/icons/star" }
    Paragraph { objectName: "m_message"; size: Theme.large; color: Theme.text }
    TapHint {}
}
