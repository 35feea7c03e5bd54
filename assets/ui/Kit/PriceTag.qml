import QtQuick

// A currency and an amount. The label is "m_value".
Row {
    id: tag

    property alias icon: icon.source
    property alias size: amount.size
    property alias color: amount.color
    property alias text: amount.text

    spacing: 10

    Icon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        size: amount.size * 1.2
        source: Theme.coin
    }
    Figure {
        id: amount
        objectName: "m_value"
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.body
        color: Theme.gold
    }
}
