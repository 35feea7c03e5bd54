import QtQuick
import Kit

Popup {
    titleKey: "SPEED_BOOST_TITLE"
    closable: true

    Showcase { objectName: "m_icon"; height: 340 }
    Figure { objectName: "m_multiplier"; width: parent.width; centered: true; size: Theme.hero; color: Theme.gold }
    Paragraph { objectName: "m_desc"; rich: true; size: 38; color: Theme.text }
    Bar {
        objectName: "m_progress_current"
        width: parent.width
        height: 84

        Figure { objectName: "m_timer"; anchors.centerIn: parent }
    }
    AdButton { objectName: "m_show_ad_button"; key: "WATCH" }
}
