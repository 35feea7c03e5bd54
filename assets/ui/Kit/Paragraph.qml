import QtQuick

// Text that wraps. It grows downwards, or shrinks to fit when it is given a height.
Label {
    width: parent ? parent.width : 0
    centered: true
    color: Theme.softText
    wrapMode: Text.Wrap
    fontSizeMode: Text.VerticalFit
    elide: Text.ElideNone
}
