import QtQuick
import Kit

Popup {
    titled: false
    windowWidth: 720

    Item {
        width: parent.width
        height: 190

        Spinner {
            objectName: "m_loading_animation_container"
            anchors.centerIn: parent
            size: 170
        }
    }
    Paragraph { objectName: "m_text"; key: "AD_OPENING"; size: Theme.large; color: Theme.text }
    Paragraph { objectName: "m_text_fake"; key: "AD_WAITING"; size: Theme.large; color: Theme.text }
}
