import QtQuick
import Kit

Popup {
    property alias picture: showcase.source

    titleKey: "BOOSTERS"
    closable: true

    Showcase { id: showcase; height: 320 }
    Paragraph { objectName: "m_desc"; color: Theme.text }
    Paragraph { objectName: "m_desc2" }
    Paragraph { objectName: "m_timer"; color: Theme.gold }
    Button { objectName: "m_use_crystals_button"; width: parent.width; tone: "gold"; icon: "art/icons/mind_crystal" }
    Button { objectName: "m_free_boost_button"; width: parent.width }
}
