import QtQuick
import Engine

// A progress bar. Children, such as a label, lie on top of it.
Well {
    id: bar

    property real fill: 0
    property color tint: "#12803a"
    property int inset: 5
    // Something passes over the bar in every frame, as the shimmer of a running business does.
    property bool passedOver: false

    height: 64
    radius: Math.min(height / 2, 24)

    // The straight middle of the well, marked opaque: the software renderer then skips the card and all else under
    // the bar when something passes over it. It covers the pixels that the well itself draws there, and the fill's
    // edges, which lie between pixels on a small screen, fall inside it.
    Rectangle {
        visible: bar.passedOver && bar.color.a >= 1 && width > 0
        x: bar.radius
        width: bar.width - 2 * bar.radius
        height: bar.height
        color: bar.color
    }
    // Surfaces, whose rounded ends are drawn one to one on the screen's pixels in every frame that a shimmer passes.
    Surface {
        x: bar.inset
        y: bar.inset
        // Whole pixels of a small window: a slow bar then needs no redrawing in most frames.
        width: 2 * Math.round((bar.width - 2 * bar.inset) * bar.fill / 2)
        height: bar.height - 2 * bar.inset
        radius: bar.radius - bar.inset
        color: bar.tint

        Surface {
            x: 8
            y: 4
            width: Math.max(parent.width - 16, 0)
            height: parent.height * 0.28
            radius: height / 2
            color: "#30ffffff"
        }
    }
}
