import QtQuick

Item {
    anchors.fill: parent

    Item { objectName: "m_panels"; anchors.fill: parent }
    Item { objectName: "m_layer_0"; anchors.fill: parent }
    Item { objectName: "m_layer_1"; anchors.fill: parent }
}
