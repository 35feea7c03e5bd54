import QtQuick
import QtQuick.Layouts

// A strip of `Tab`s, which share its width.
Well {
    default property alias tabs: row.data

    width: parent ? parent.width : 0
    height: Theme.touch

    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
