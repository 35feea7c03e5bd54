import QtQuick
import QtQuick.Layouts
import Kit

// Tiles side by side, all as tall as the tallest.
RowLayout {
    width: parent.width
    spacing: Theme.gap
}
