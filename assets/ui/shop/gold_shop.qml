import QtQuick
import Kit

Popup {
    titleKey: "MIND_CRYSTALS"
    closable: true

    Item {
        objectName: "m_packs"
        width: parent.width
        height: groups.height

        Column { id: groups; objectName: "m_groups"; width: parent.width; spacing: Theme.gap }
    }
}
