import QtQuick
import Kit

// Pictures that spiral out of this point as `progress` goes from 0 to 1, or into it.
Item {
    id: swirl

    property real progress: 0
    property bool inwards: false
    property string source
    property int count: 14

    Repeater {
        model: swirl.count

        Icon {
            required property int index
            // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
            readonly property real age: Math.max(0, Math.min(1, swirl.progress * 1.8 - 0.8 * index / swirl.count)) // qmllint disable unqualified
            readonly property real way: swirl.inwards ? 1 - age * age : age // qmllint disable unqualified
            readonly property real angle: index * 2.39996 + way * 1.6

            visible: age > 0 && age < 1
            source: swirl.source // qmllint disable unqualified
            size: 130
            x: Math.cos(angle) * way * 620 - size / 2
            y: Math.sin(angle) * way * 620 - size / 2
            scale: 0.3 + 0.7 * way
            opacity: Math.min(1, 5 * (1 - way))
        }
    }
}
