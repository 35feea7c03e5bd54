import QtQuick
import Kit

Panel {
    titleKey: "MANAGERS_TITLE"

    Tabs {
        Tab { objectName: "m_tab_button_energy"; key: "TAB_FOR_ENERGY" }
        Tab { objectName: "m_tab_button_dark_energy"; key: "TAB_FOR_INVESTORS" }
    }
    OfferList { objectName: "m_energy_list"; buttonKey: "MANAGERS_HIRE"; emptyKey: "MANAGERS_NONE_LEFT" }
    OfferList { objectName: "m_dark_energy_list"; buttonKey: "MANAGERS_HIRE"; emptyKey: "MANAGERS_NONE_LEFT" }
    Template {
        objectName: "m_hired_effect"

        Item {
            // The new manager pops up over the list for a moment and does not stop a tap.
            property bool passing: true

            anchors.centerIn: parent
            width: 560
            height: 480

            Particles {
                objectName: "m_stars"
                anchors.centerIn: tile
                source: "art/icons/star"
                count: 14
                size: 60
                reach: 330
                fall: 80
                duration: 1000
            }
            IconTile { id: tile; objectName: "m_icon"; anchors.horizontalCenter: parent.horizontalCenter; size: 300; shade: 3 }
            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: tile.height + 24
                height: 84
                color: "#12803a"
                key: "MANAGER_HIRED"
            }
        }
    }
}
