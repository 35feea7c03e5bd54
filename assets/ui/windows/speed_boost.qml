import QtQuick
import Kit

Popup {
    titleKey: "SPEED_BOOST_TITLE"
    closable: true

    Showcase { height: 360; source: "art/icons/rocket"; glow: Theme.tiles[0][0] }
    Paragraph { objectName: "m_desc"; size: 40; color: Theme.text }
    AdButton { objectName: "m_show_ad_button" }
    Paragraph { objectName: "m_num_remain_text"; size: Theme.small }
}
