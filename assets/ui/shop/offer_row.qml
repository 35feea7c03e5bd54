import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// An offer: its name and time, up to three goods and its price.
Card {
    id: offer

    // A former amount is struck through above the new one.
    component Good: Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: "#900d0f2b"

        Icon { id: icon; objectName: "m_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 140 }
        Badge { objectName: "m_count"; visible: text !== ""; text: ""; x: icon.x + 104; y: 104; color: Theme.tones.violet.bottom }
        Column {
            x: 10
            y: 220 - height / 2
            width: parent.width - 20

            Label {
                objectName: "m_former"
                visible: text !== ""
                width: parent.width
                centered: true
                size: Theme.tiny
                color: Theme.red
                font.strikeout: true
            }
            Paragraph { objectName: "m_title"; size: Theme.small; color: Theme.text; font.weight: Font.ExtraBold }
        }
    }

    width: parent.width
    height: 560
    tint: "#6a2a8f"
    border.color: Theme.gold

    Picture { objectName: "m_back_image"; anchors.fill: parent; anchors.margins: 14; mode: Picture.Cover; opacity: 0.3 }
    Heading { objectName: "m_name"; x: 32; y: 22; width: parent.width - 260; height: 64 }
    Badge { objectName: "m_discount_percentage"; visible: text !== ""; text: ""; x: parent.width - width - 44; y: 28; scale: 1.3 }
    RowLayout {
        x: 24
        y: 102
        width: parent.width - 48
        height: 292
        spacing: 16

        Good { objectName: "m_good_0"; visible: false }
        Good { objectName: "m_good_1"; visible: false }
        Good { objectName: "m_good_2"; visible: false }
    }
    PriceTag { objectName: "m_time_remain"; visible: false; x: 32; y: 448; icon: "art/icons/clock"; size: 42; color: Theme.text }
    Figure {
        objectName: "m_price_old_text"
        x: buy.x - width - 28
        anchors.verticalCenter: buy.verticalCenter
        size: Theme.body
        color: Theme.softText
        font.strikeout: true
    }
    Button { id: buy; objectName: "m_buy_button"; x: parent.width - width - 24; y: 414; width: 380; height: 124; tone: "gold" }
}
