import QtQuick
import Engine
import Kit

// The player, their energy and their other currencies.
Item {
    height: Theme.headerHeight

    TouchArea { anchors.fill: parent; blocker: true }
    Surface {
        anchors.fill: parent
        anchors.topMargin: -radius
        radius: 48
        gradient: Gradient {
            GradientStop { position: 0.2; color: Theme.cardLow }
            GradientStop { position: 1; color: Theme.surfaceLow }
        }
    }
    TouchArea {
        id: profile
        objectName: "m_profile_button"
        x: 30
        y: 26
        width: 140
        height: 140
        scale: pressed ? 0.94 : 1

        IconTile { objectName: "m_avatar"; size: parent.width; shade: 1; border.width: 5; border.color: Theme.text }
        Badge { objectName: "m_new_notification"; visible: false; x: parent.width - 34; y: -12 }
    }
    Icon { objectName: "m_coin_icon"; x: 192; y: 48; size: 96; source: Theme.coin }
    Column {
        objectName: "m_energy"
        x: 304
        y: 96 - height / 2
        width: amount.x - x - 12
        spacing: -10

        Figure { objectName: "m_number"; width: parent.width; size: 84 }
        Heading {
            objectName: "m_name"
            width: parent.width
            size: Theme.body
            color: Theme.gold
            font.capitalization: Font.AllUppercase
        }
    }
    Button {
        id: amount
        objectName: "m_upgrade_type_button"
        x: menu.x - width - 6
        y: 42
        width: 176
        height: Theme.touch
        tone: "blue"
    }
    IconButton {
        id: menu
        objectName: "m_menu_button"
        x: parent.width - width - 18
        y: 37
        faceSize: 102
        tone: "violet"
        icon: "art/icons/menu"
    }
    Item { objectName: "m_indicators_holder"; x: 24; y: 168; width: parent.width - 48; height: Theme.touch }
}
