import QtQuick

// Pictures that fly out from this point and fall: once on the clip "burst", or for as long as it is `emitting`.
Item {
    id: emitter

    property string source: "art/icons/sparkle"
    property int count: 12
    property int size: 56
    property real reach: 320
    property real fall: 140
    property int duration: 900
    property bool emitting: false
    property real age: 1

    Clip {
        name: "burst"
        NumberAnimation { target: emitter; property: "age"; from: 0; to: 1; duration: emitter.duration }
    }
    // The linter takes the starting value of a property that an animation drives for a second binding.
    NumberAnimation on age { // qmllint disable property
        running: emitter.emitting && emitter.visible
        alwaysRunToEnd: true
        from: 0
        to: 1
        duration: emitter.duration
        loops: Animation.Infinite
    }
    Repeater {
        model: emitter.age < 1 || emitter.emitting ? emitter.count : 0

        Icon {
            required property int index
            // The golden angle and ratio spread them evenly without a pattern, and without chance.
            readonly property real angle: index * 2.39996
            readonly property real scatter: (index * 0.618) % 1
            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            readonly property real age: emitter.emitting ? (emitter.age + index / emitter.count) % 1 : emitter.age // qmllint disable unqualified
            readonly property real distance: emitter.reach * (0.5 + scatter / 2) * (1 - Math.pow(1 - age, 3)) // qmllint disable unqualified

            source: emitter.source // qmllint disable unqualified
            size: emitter.size // qmllint disable unqualified
            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance + emitter.fall * age * age - size / 2 // qmllint disable unqualified
            scale: 0.6 + 0.4 * scatter
            rotation: 240 * age * (scatter - 0.5)
            opacity: Math.min(1, 3 * (1 - age))
        }
    }
}
