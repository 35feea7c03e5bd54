import QtQuick
import Kit

Spectacle {
    id: film

    clipName: "TimeWrapEff"
    duration: 1800
    captionKey: "TIME_WARP_WORKING"

    Icon { anchors.centerIn: parent; size: 760; source: "art/scenes/time_warp"; rotation: -900 * film.progress * film.progress }
    Swirl { source: Theme.coin; count: 22; progress: film.progress }
    Icon { anchors.centerIn: parent; size: 320; source: "art/rewards/time_warp_express"; scale: 1 + 0.12 * Math.sin(film.progress * 6 * Math.PI) }
}
