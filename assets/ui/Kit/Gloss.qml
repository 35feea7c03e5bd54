import QtQuick

// The pressable look: gradient, gloss and a darker lip. Children ride on the face, which sinks.
Item {
    id: gloss

    property string tone: "gold"
    property real radius: 28
    property bool sunk: false
    readonly property var colors: Theme.tones[tone]
    default property alias content: face.data

    Rectangle {
        y: 10
        width: gloss.width
        height: gloss.height - 10
        radius: gloss.radius
        color: gloss.colors.lip
    }
    Rectangle {
        id: face
        y: gloss.sunk ? 8 : 0
        width: gloss.width
        height: gloss.height - 10
        radius: gloss.radius
        gradient: Gradient {
            GradientStop { position: 0; color: gloss.colors.top }
            GradientStop { position: 1; color: gloss.colors.bottom }
        }

        Rectangle {
            x: 9
            y: 7
            width: face.width - 18
            height: face.height * 0.36
            radius: Math.max(gloss.radius - 8, 4)
            color: gloss.tone === "slate" ? "#10ffffff" : "#2effffff"
        }
    }
}
