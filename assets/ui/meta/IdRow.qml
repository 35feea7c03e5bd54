import QtQuick
import Kit

// The player's id, in a label called `name`, and the button that copies it.
Item {
    property alias name: value.objectName

    height: 120

    Label { y: 18; width: value.width; size: Theme.tiny; color: Theme.softText; visible: !copied.visible; key: "PLAYER_ID" }
    Label { id: copied; objectName: "m_copied"; visible: false; y: 18; width: value.width; size: Theme.tiny; color: Theme.green; key: "PROFILE_ID_COPIED" }
    Label { id: value; y: 56; width: copy.x - 10; size: Theme.small }
    IconButton { id: copy; objectName: "m_copy_id_button"; x: parent.width - width + 14; icon: "art/icons/copy" }
}
