import QtQuick

// Turns slowly behind a reward. It moves in steps of three quarters of a degree, a third as often as the frames come,
// which the eye does not tell from a smooth turn at this speed and which spares the software renderer two repaints
// of a large turned picture in every three frames.
Icon {
    id: rays

    property real turn: 0

    size: 520
    source: "ui/Kit/rays"
    tint: Theme.gold
    rotation: Math.floor(turn / 0.75) * 0.75

    // The linter takes the starting value of a property that an animation drives for a second binding.
    NumberAnimation on turn { running: rays.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite } // qmllint disable property
}
