import QtQuick
import Engine

// The pressable look: gradient, gloss and a darker lip. Children ride on the face, which sinks.
Item {
    id: gloss

    property string tone: "gold"
    property real radius: 28
    property bool sunk: false
    // Takes the place of the tone's colours, for a button that follows its world.
    property color tint: "transparent"
    readonly property var colors: tint.a > 0 && tone !== "slate"
        ? { top: shaded(0.08), bottom: shaded(-0.08), lip: shaded(-0.27), ink: Theme.tones[tone].ink }
        : Theme.tones[tone]
    default property alias content: face.data

    // Shadows lean a little towards red, as those of the tones do.
    function shaded(step) {
        return Qt.hsla((tint.hslHue + step / 8 + 1) % 1, tint.hslSaturation, Math.min(1, tint.hslLightness + step), 1);
    }

    // Surfaces rather than rectangles, here and in the face: a button made hidden, as a window's stop button is, or
    // made in the frame before its window's first drawing, rasters its rounded corners only when it is drawn.
    Surface {
        y: 10
        width: gloss.width
        height: gloss.height - 10
        radius: gloss.radius
        color: gloss.colors.lip
    }
    Surface {
        id: face
        y: gloss.sunk ? 8 : 0
        width: gloss.width
        height: gloss.height - 10
        radius: gloss.radius
        gradient: Gradient {
            GradientStop { position: 0; color: gloss.colors.top }
            GradientStop { position: 1; color: gloss.colors.bottom }
        }

        Surface {
            x: 9
            y: 7
            width: face.width - 18
            height: face.height * 0.36
            radius: Math.max(gloss.radius - 8, 4)
            color: gloss.tone === "slate" ? "#10ffffff" : "#24ffffff"
        }
    }
}
