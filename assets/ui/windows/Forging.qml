import QtQuick
import Kit

// Ingredients are drawn into a portal, which then gives way to what was made of them.
Spectacle {
    id: film

    property alias ingredient: swirl.source
    property alias product: product.source
    property alias glow: rays.tint
    readonly property real reveal: 1 - Math.pow(1 - during(0.6, 0.8), 3)

    Icon { anchors.centerIn: parent; size: 460; source: "art/scenes/time_warp"; rotation: 540 * film.progress * film.progress; scale: 1 - film.during(0.5, 0.65) }
    Swirl { id: swirl; inwards: true; progress: film.during(0, 0.6) }
    Rays { id: rays; anchors.centerIn: parent; size: 900; scale: film.reveal }
    Icon { id: product; anchors.centerIn: parent; size: 480; scale: film.reveal }
    Swirl { source: "art/icons/sparkle"; count: 10; progress: film.during(0.55, 1) }
}
