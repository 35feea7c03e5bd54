import QtQuick
import Kit

Card {
    property alias icon: tile.source
    property alias shade: tile.shade
    property alias key: caption.key

    width: parent.width
    height: 190

    IconTile { id: tile; x: 20; y: 20; size: 150 }
    Paragraph { id: caption; x: 194; y: 18; width: parent.width - x - 210; height: 98; centered: false; color: Theme.text }
    Row {
        x: 194
        y: 122
        spacing: 10

        Label { size: Theme.small; color: Theme.softText; key: "FRIENDS_TASK_DONE_BY" }
        Figure { objectName: "m_finished_friends_count"; size: Theme.small; color: Theme.green }
    }
    PriceTag { objectName: "m_gold_value"; x: parent.width - width - 28; anchors.verticalCenter: parent.verticalCenter; size: 48; icon: "art/icons/mind_crystal" }
}
