import QtQuick

// Turns slowly behind a reward.
Icon {
    id: rays

    size: 520
    source: "ui/Kit/rays"
    tint: Theme.gold

    NumberAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
}
