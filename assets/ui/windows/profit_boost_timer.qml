import QtQuick
import Kit

Popup {
    titleKey: "PROFIT_BOOST_TITLE"
    closable: true

    Showcase { height: 340; source: "art/rewards/ad_watch_boost" }
    Bar {
        objectName: "m_progress_next"
        width: parent.width
        height: 84
        tint: Theme.tones.violet.lip

        Bar { objectName: "m_progress_current"; anchors.fill: parent; color: "transparent" }
        Figure { objectName: "m_timer"; anchors.centerIn: parent }
    }
    AdButton { objectName: "m_show_ad_button" }
}
