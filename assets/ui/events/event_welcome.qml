import QtQuick
import Kit

Popup {
    titleKey: "EVENT_WELCOME_TITLE"

    component Step: Well {
        property alias icon: icon.source
        property alias key: text.key

        width: parent.width
        height: 140

        Icon { id: icon; x: 22; y: 20; size: 100 }
        Paragraph { id: text; x: 146; y: 8; width: parent.width - 166; height: 124; centered: false; color: Theme.text }
    }

    Showcase { objectName: "m_picture" }
    Step { icon: Theme.coin; key: "EVENT_WELCOME_BUILD" }
    Step { icon: "art/icons/goal"; key: "EVENT_WELCOME_GOALS" }
    Step { icon: "art/icons/trophy"; key: "EVENT_WELCOME_PRIZES" }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
