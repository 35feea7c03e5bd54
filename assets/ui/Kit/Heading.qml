import QtQuick

Label {
    size: Theme.large
    font.weight: Font.ExtraBold
}
