import QtQuick
import Kit

Item {
    id: row

    // A special goal runs against the clock.
    property bool special: false
    property bool expired: false

    height: 172

    Card {
        objectName: "m_holder"
        width: row.width
        height: row.height
        tint: row.special && !row.expired ? Theme.tones.violet.lip : Theme.card
        border.color: claim.interactable ? Theme.green : row.special && !row.expired ? Theme.violet : Theme.edge

        IconTile { objectName: "m_icon"; x: 18; y: 18; size: 136; shade: row.special ? 4 : 0; greyscale: row.expired }
        Item {
            x: 176
            width: claim.x - x - Theme.gap

            Heading {
                objectName: "m_description"
                y: row.special ? 10 : 22
                width: parent.width - points.width - 12
                height: 54
                size: Theme.body
            }
            PriceTag {
                id: points
                objectName: "m_points"
                anchors.right: parent.right
                y: row.special ? 15 : 27
                icon: "art/icons/event_points"
            }
            Bar {
                objectName: "m_progress"
                y: row.special ? 66 : 90
                width: parent.width
                height: 58
                tint: row.expired ? Theme.tones.slate.top : row.special ? Theme.tones.violet.bottom : "#12803a"

                Figure {
                    objectName: "m_progress_text"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    centered: true
                    size: 28
                }
            }
            Label {
                objectName: "m_expiry"
                visible: row.special
                y: 128
                width: parent.width
                size: Theme.tiny
                color: row.expired ? Theme.red : Theme.gold
            }
        }
        Button {
            id: claim
            objectName: "m_claim_button"
            visible: !row.expired
            x: parent.width - width - 18
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 120
            textSize: Theme.body

            Badge { visible: claim.interactable; x: parent.width - 34; y: -16 }
        }
        Button {
            objectName: "m_remove_button"
            visible: row.expired
            anchors.fill: claim
            tone: "red"
            textSize: Theme.body
            key: "EVENT_GOAL_REMOVE"
        }
    }
}
