import QtQuick
import QtQuick.Layouts
import Kit

Card {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitHeight: words.y + words.height + buttons.height + 44

    Icon { objectName: "m_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 170 }
    Column {
        id: words
        x: 14
        y: 196
        width: parent.width - 28
        spacing: 4

        Paragraph { objectName: "m_amount_text"; height: 84; size: 34; color: Theme.text; font.weight: Font.ExtraBold }
        Paragraph { objectName: "m_desc_text"; size: Theme.tiny }
    }
    StockButtons { id: buttons; x: 18; y: parent.height - height - 18; width: parent.width - 36 }
}
