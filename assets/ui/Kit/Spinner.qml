import QtQuick

Icon {
    id: spinner

    size: 130
    source: "art/icons/spinner"

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
}
