import QtQuick

// Takes reward rows.
Column {
    objectName: "m_rewards"
    width: parent.width
    spacing: 14
}
