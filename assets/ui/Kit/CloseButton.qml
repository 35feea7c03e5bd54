import QtQuick

IconButton {
    tone: "red"
    icon: "art/icons/close"
}
