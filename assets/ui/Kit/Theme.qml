pragma Singleton
import QtQuick

// Colours, type sizes and measures, in design units. Gold buys, green confirms or earns, violet selects,
// red closes or alerts, slate is out of reach.
QtObject {
    readonly property color night: "#141138"
    readonly property color well: "#0d0f2b"
    readonly property color outline: "#14122e"
    readonly property color surface: "#1d2258"
    readonly property color surfaceLow: "#151843"
    readonly property color card: "#30367c"
    readonly property color cardLow: "#242b66"
    readonly property color edge: "#4a56ad"

    readonly property color text: "#ffffff"
    readonly property color softText: "#bcc3f5"
    readonly property color gold: "#ffd45e"
    readonly property color green: "#62ec96"
    readonly property color violet: "#c5a3ff"
    readonly property color red: "#ff8593"

    // For each tone: the gradient, the lip below it and the text on it. Ink stands out by 4.5:1 or more.
    readonly property var tones: ({
        gold: { top: "#ffdc70", bottom: "#ffa41f", lip: "#b5650a", ink: "#452300" },
        green: { top: "#74f2a0", bottom: "#22bb5a", lip: "#127a38", ink: "#063018" },
        violet: { top: "#7d48e4", bottom: "#5a2cc8", lip: "#461fa3", ink: "#ffffff" },
        blue: { top: "#2560d6", bottom: "#1848b8", lip: "#12368a", ink: "#ffffff" },
        red: { top: "#d4344a", bottom: "#ab1734", lip: "#8f1530", ink: "#ffffff" },
        slate: { top: "#4d5182", bottom: "#3a3d68", lip: "#272a4d", ink: "#e0e2fa" }
    })
    // Behind pictures.
    readonly property var tiles: [
        ["#6cc4ff", "#2f7cf6"], ["#62f0dc", "#1aa9b4"], ["#c49bff", "#7f48f0"], ["#ff9ccb", "#ec4a94"], ["#ffd98a", "#f5923a"]
    ]

    readonly property string family: "OrvantaText"
    readonly property string figures: "OrvantaFigures"
    readonly property int tiny: 26
    readonly property int small: 30
    readonly property int body: 36
    readonly property int large: 44
    readonly property int title: 58
    readonly property int hero: 80

    readonly property int radius: 34
    readonly property int gap: 20
    readonly property int margin: 36
    readonly property int touch: 110
    // What the main screen keeps free of sliding panels.
    readonly property int headerHeight: 280
    readonly property int barHeight: 190

    // The colour, made darker where it must be, so that white text on it stands out by 4.5:1 or more, also under a
    // passing sheen. A colour written as a string ("#8c4bf0") has no hue of its own in script, and would come out
    // black: darkening it by nothing makes it a colour first.
    function underWhite(color) {
        const linear = channel => channel <= 0.04045 ? channel / 12.92 : Math.pow((channel + 0.055) / 1.055, 2.4);
        const base = Qt.darker(color, 1);
        let shade = Qt.hsla(base.hslHue, base.hslSaturation, base.hslLightness, 1);
        for (let lightness = base.hslLightness; lightness > 0.05; lightness -= 0.02) {
            shade = Qt.hsla(base.hslHue, base.hslSaturation, lightness, 1);
            const luminance = 0.2126 * linear(shade.r) + 0.7152 * linear(shade.g) + 0.0722 * linear(shade.b);
            if (1.05 / (luminance + 0.05) >= 5.2)
                break;
        }
        return shade;
    }

    // The money of the world that is being played.
    // Stage is the engine's own object, which it gives every template.
    readonly property string coin: Stage.values.coin ?? "art/icons/energy" // qmllint disable unqualified
}
