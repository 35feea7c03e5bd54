import QtQuick
import Kit

Popup {
    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"

    titleKey: "SLOT_TASKS_TITLE"
    closable: true
    windowWidth: 980

    ScrollView {
        width: parent.width
        height: 1300

        Column {
            objectName: "m_conent_root"
            width: parent.width
            spacing: 16

            Template { objectName: "m_item_prototype"; TaskRow {} }
        }
    }
}
