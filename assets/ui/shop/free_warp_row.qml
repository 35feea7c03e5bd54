import QtQuick
import Kit

ShopRow {
    id: row

    property bool needsAd: false

    tint: "#17605a"
    notes: [
        Paragraph { objectName: "m_ads_remaining_text"; visible: false; centered: false; size: 28; color: Theme.text },
        Paragraph { objectName: "m_next_ready_text"; centered: false; size: 28; color: Theme.gold }
    ]

    StockButtons { width: parent.width; buyTone: "green"; buyIcon: row.needsAd ? "art/icons/play_ad" : "" }
    Item {
        objectName: "m_animator"

        Rectangle { id: shine; parent: row; anchors.fill: parent; radius: Theme.radius; opacity: 0 }
        Clip {
            name: "Shine_anim"
            loops: 2

            NumberAnimation { target: shine; property: "opacity"; to: 0.4; duration: 160 }
            NumberAnimation { target: shine; property: "opacity"; to: 0; duration: 320 }
        }
    }
}
