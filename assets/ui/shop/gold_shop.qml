import QtQuick
import Engine
import Kit

Popup {
    titleKey: "MIND_CRYSTALS"
    closable: true

    Column { objectName: "m_groups"; width: parent.width; spacing: Theme.gap }
}
