import QtQuick
import Kit

// A timed pass: its price, or the time that it still runs.
ShopRow {
    tint: "#4a2f8f"

    Button { objectName: "m_buy_button"; width: parent.width; height: 116; tone: "gold" }
    Well {
        objectName: "m_time_remain_holder"
        width: parent.width
        height: 116

        Paragraph {
            objectName: "m_remain_text"
            anchors.fill: parent
            anchors.margins: 10
            color: Theme.green
            font.weight: Font.ExtraBold
        }
    }
}
