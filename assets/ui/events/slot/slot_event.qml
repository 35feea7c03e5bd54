import QtQuick
import Kit
import "../big"
import "../dice"

// The slot event's screen over the main screen (EventWindow.qml): the round's countdown and milestones on top, the
// machine in the middle, the spin and the factor below it. The safe, its prize, the rules and the tutorial come in
// front of it.
EventWindow {
    id: screen

    event: "slot"
    titleKey: "SLOT_EVENT_TITLE"
    chipIcon: "art/slot/bitchip"
    topColor: "#2a145e"
    middleColor: "#1b1850"
    bottomColor: "#0e0f32"
    // The offers' countdowns are as wide as their longest translation, the Japanese days, hours and minutes.
    offerWidth: 224
    offerSpacing: 4
    // Over the card of the last spin's prize, which would hide a factor chosen after it.
    factorTooltipY: machine.y + 200
    overBoard: [
        Item {
            objectName: "m_wheel_chips"
            anchors.horizontalCenter: parent.horizontalCenter
            y: machine.y + 120
            width: 200
            height: 200

            Icon { objectName: "m_icon"; anchors.centerIn: parent; size: 120; source: "art/slot/bitchip"; opacity: 0 }
            Item { objectName: "m_chip_middle"; x: 300; y: -300; width: 1; height: 1 }
            Item { objectName: "m_chip_target"; x: screen.bar.x - parent.x + 60; y: screen.bar.y - parent.y + 60; width: 1; height: 1 }
            Item {
                objectName: "m_chips"
                width: 1
                height: 1

                Template { objectName: "m_chip_template"; Icon { size: 96 } }
            }
        }
    ]
    places: [
        // The energy that a task paid flies from the tasks button into the energy label.
        DiceRewardTweener { objectName: "m_energy_flight"; anchors.fill: parent },
        // The hacker safe comes here once the window is up (slot_safe.qml).
        Item { objectName: "m_safe_place"; anchors.fill: parent },
        // The chips that the safe gave come here once the window is up (slot_reward_popup.qml).
        Item { objectName: "m_reward_popup_place"; anchors.fill: parent }
    ]

    // The machine: three reels in the cabinet's window, the energy on its base, the factor and spin below.
    Item {
        id: machine

        // The cabinet's picture is 640 x 900, its reel window at (76, 228) and 488 x 320, its base panel at
        // (90, 700) and 460 x 120.
        readonly property real unit: width / 640

        objectName: "m_machine"
        anchors.horizontalCenter: parent.horizontalCenter
        // In the middle of the room that a tall screen leaves below the buttons.
        y: 490 + Math.max(0, (parent.height - 490 - height - 30) / 2)
        width: 860
        height: 900 * unit + 190

        // An icon fits its picture in a square: the cabinet's height is its size.
        Icon { id: cabinet; anchors.horizontalCenter: parent.horizontalCenter; size: 900 * machine.unit; source: "art/slot/machine" }
        Row {
            id: reels
            x: 76 * machine.unit + (488 * machine.unit - width) / 2
            y: 228 * machine.unit + (320 * machine.unit - height) / 2

            Reel { objectName: "m_reel_0" }
            Reel { objectName: "m_reel_1" }
            Reel { objectName: "m_reel_2" }
        }
        // A win lights the reel window: a frame that pulses, a flash over the reels for the best.
        Rectangle {
            id: glow
            anchors.fill: reels
            anchors.margins: -14
            radius: 24
            color: "transparent"
            border.width: 10
            border.color: Theme.gold
            opacity: 0
        }
        Rectangle { id: flash; anchors.fill: reels; color: "#fff6c0"; opacity: 0 }
        // The cabinet's lamps, over those of its picture: they blink, or run up both sides and over the dome
        // in a train of three, and go dark between wins. Each is [x, y, place along the way] on the picture.
        Item {
            id: lamps

            property int pattern: 0
            property real chase: 0
            // Read by every lamp, so that they are looked at only when the train moves on.
            readonly property int step: Math.floor(chase)
            property color tone: Theme.gold
            // Built at the first win, not with the window.
            property bool built: false

            anchors.fill: parent
            visible: pattern > 0
            onPatternChanged: built = built || pattern > 0

            Repeater {
                model: {
                    if (!lamps.built)
                        return [];
                    const dome = [[98.94, 134.71], [115.17, 110.67], [141.91, 89.05], [177.77, 70.96]];
                    const all = [];
                    for (let i = 0; i < 10; ++i)
                        all.push([36, 596 - 44 * i, i], [604, 596 - 44 * i, i]);
                    for (let i = 0; i < 4; ++i)
                        all.push([dome[i][0], dome[i][1], 10 + i], [640 - dome[i][0], dome[i][1], 10 + i]);
                    return all;
                }

                Icon {
                    required property var modelData
                    readonly property int place: modelData[2]

                    // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                    x: modelData[0] * machine.unit - size / 2 // qmllint disable unqualified
                    y: modelData[1] * machine.unit - size / 2 // qmllint disable unqualified
                    size: 84 * machine.unit // qmllint disable unqualified
                    source: "art/slot/lamp_glow"
                    tint: lamps.tone // qmllint disable unqualified
                    visible: lamps.pattern === 1 ? (place + lamps.step) % 2 === 0 : ((place - lamps.step) % 14 + 14) % 14 < 3 // qmllint disable unqualified
                }
            }
        }
        Particles { id: sparks; anchors.centerIn: reels; count: 12; size: 70; reach: 380; fall: 160; duration: 900 }
        Particles { id: chips; anchors.centerIn: reels; source: "art/slot/bitchip"; count: 10; size: 96; reach: 460; fall: 320; duration: 1200 }

        Clip {
            name: "Energy"
            PropertyAction { target: glow; property: "border.color"; value: Theme.green }
            PropertyAction { target: lamps; property: "tone"; value: Theme.green }
            PropertyAction { target: lamps; property: "pattern"; value: 1 }
            ParallelAnimation {
                SequentialAnimation {
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 150 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 900 }
                }
                NumberAnimation { target: lamps; property: "chase"; from: 0; to: 6; duration: 1050 }
            }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }
        // A small win: the frame glows once and the lamps blink.
        Clip {
            name: "Coin1"
            PropertyAction { target: glow; property: "border.color"; value: Theme.gold }
            PropertyAction { target: lamps; property: "tone"; value: Theme.gold }
            PropertyAction { target: lamps; property: "pattern"; value: 1 }
            ParallelAnimation {
                SequentialAnimation {
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 0.7; duration: 150 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 850 }
                }
                NumberAnimation { target: lamps; property: "chase"; from: 0; to: 6; duration: 1000 }
            }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }
        // A good win: the frame glows twice and the lamps run once round the cabinet.
        Clip {
            name: "Coin2"
            PropertyAction { target: glow; property: "border.color"; value: Theme.gold }
            PropertyAction { target: lamps; property: "tone"; value: Theme.gold }
            PropertyAction { target: lamps; property: "pattern"; value: 2 }
            ParallelAnimation {
                SequentialAnimation {
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 150 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0.2; duration: 300 }
                    NumberAnimation { target: glow; property: "opacity"; to: 1; duration: 200 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 600 }
                }
                NumberAnimation { target: lamps; property: "chase"; from: 0; to: 14; duration: 1250 }
            }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }
        // A better one: three glows, the lamps run twice, and sparks fly off the reels.
        Clip {
            name: "Coin3"
            PropertyAction { target: glow; property: "border.color"; value: Theme.gold }
            PropertyAction { target: lamps; property: "tone"; value: Theme.gold }
            PropertyAction { target: lamps; property: "pattern"; value: 2 }
            ParallelAnimation {
                SequentialAnimation {
                    loops: 3
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 160 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 340 }
                }
                NumberAnimation { target: lamps; property: "chase"; from: 0; to: 28; duration: 1500 }
                NumberAnimation { target: sparks; property: "age"; from: 0; to: 1; duration: 900 }
            }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }
        // The big win: the reels flash, chips burst out twice, and the lamps race in gold and pink, then blink.
        Clip {
            name: "Coin4"
            PropertyAction { target: glow; property: "border.color"; value: Theme.violet }
            PropertyAction { target: lamps; property: "tone"; value: Theme.gold }
            PropertyAction { target: lamps; property: "pattern"; value: 2 }
            ParallelAnimation {
                SequentialAnimation {
                    loops: 5
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 140 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 300 }
                }
                SequentialAnimation {
                    loops: 2
                    NumberAnimation { target: flash; property: "opacity"; from: 0.75; to: 0; duration: 380 }
                    PauseAnimation { duration: 120 }
                }
                SequentialAnimation {
                    NumberAnimation { target: chips; property: "age"; from: 0; to: 1; duration: 1200 }
                    NumberAnimation { target: chips; property: "age"; from: 0; to: 1; duration: 1200 }
                }
                SequentialAnimation {
                    NumberAnimation { target: lamps; property: "chase"; from: 0; to: 28; duration: 1000 }
                    PropertyAction { target: lamps; property: "tone"; value: "#ff8fc8" }
                    NumberAnimation { target: lamps; property: "chase"; from: 0; to: 28; duration: 800 }
                    PropertyAction { target: lamps; property: "tone"; value: Theme.gold }
                    PropertyAction { target: lamps; property: "pattern"; value: 1 }
                    NumberAnimation { target: lamps; property: "chase"; from: 0; to: 6; duration: 600 }
                }
            }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }
        // Three hackers: the frame and the lamps turn violet and blink fast as the safe comes.
        Clip {
            name: "Safe"
            PropertyAction { target: glow; property: "border.color"; value: Theme.violet }
            PropertyAction { target: lamps; property: "tone"; value: Theme.violet }
            PropertyAction { target: lamps; property: "pattern"; value: 1 }
            ParallelAnimation {
                SequentialAnimation {
                    loops: 3
                    NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 120 }
                    NumberAnimation { target: glow; property: "opacity"; to: 0.3; duration: 180 }
                }
                NumberAnimation { target: lamps; property: "chase"; from: 0; to: 9; duration: 900 }
                NumberAnimation { target: sparks; property: "age"; from: 0; to: 1; duration: 900 }
            }
            PropertyAction { target: glow; property: "opacity"; value: 0 }
            PropertyAction { target: lamps; property: "pattern"; value: 0 }
        }

        Label {
            x: 70 * machine.unit
            y: 590 * machine.unit
            width: 500 * machine.unit
            height: 40 * machine.unit
            centered: true
            size: Theme.tiny
            color: Theme.softText
            key: "SLOT_HOLD_FOR_AUTO"
        }
        Item {
            x: 90 * machine.unit
            y: 700 * machine.unit
            width: 460 * machine.unit
            height: 120 * machine.unit

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; size: 110; source: "art/slot/energy" }
            Figure { objectName: "m_energy_value"; x: 150; width: parent.width - 180; height: parent.height; size: Theme.hero; centered: true; color: Theme.green }
        }
        // The developer's counters of the combinations, over the cabinet.
        Well {
            objectName: "m_debug_content"
            x: 0
            y: 0
            width: 620
            height: debugRows.height + 24
            z: 10
            visible: false
            color: "#e60d0f2b"

            Column {
                id: debugRows
                x: 16
                y: 12
                spacing: 2

                Template {
                    objectName: "m_debug_row"

                    Row {
                        spacing: 8

                        Label { objectName: "m_id"; width: 120; height: 32; size: Theme.tiny }
                        Label { objectName: "m_guarantee"; width: 170; height: 32; size: Theme.tiny }
                        Label { objectName: "m_pass"; width: 120; height: 32; size: Theme.tiny }
                        Label { objectName: "m_probability"; width: 150; height: 32; size: Theme.tiny }
                    }
                }
            }
        }
        Button {
            objectName: "m_factor"
            x: 0
            y: parent.height - height
            width: 250
            height: 160
            tone: "violet"

            Figure { objectName: "m_factor_value"; anchors.centerIn: parent; width: parent.width - 30; height: parent.height - 30; size: Theme.hero; centered: true; text: "X1" }
            // Shown while the lesson keeps the factor; a tap then says why.
            Icon { objectName: "m_factor_lock"; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; size: 52; source: "art/icons/lock"; visible: false }
        }
        Item {
            x: 280
            y: parent.height - height
            width: parent.width - 280
            height: 160

            Button { objectName: "m_spin"; anchors.fill: parent; tone: "gold"; key: "SLOT_SPIN"; textSize: Theme.hero }
            Button { objectName: "m_stop"; anchors.fill: parent; tone: "red"; key: "SLOT_STOP"; textSize: Theme.hero; visible: false }
        }
    }

    // What a spin gave, above the reels; chips fly from it into the bar.
    Item {
        objectName: "m_reward_panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: machine.y + 20
        width: 760
        height: 240

        Rays { objectName: "m_rays"; anchors.centerIn: parent; size: 700; visible: false }
        Item {
            objectName: "m_card"
            anchors.fill: parent
            visible: false

            Card { anchors.fill: parent; radius: 48; border.width: 5; border.color: Theme.gold }
            Icon { objectName: "m_icon"; x: 40; anchors.verticalCenter: parent.verticalCenter; size: 170; source: "art/slot/bitchip" }
            Figure { objectName: "m_value"; x: 230; width: parent.width - 270; height: parent.height - 40; anchors.verticalCenter: parent.verticalCenter; size: Theme.hero; color: Theme.gold }
        }
        Item { objectName: "m_chip_middle"; x: -120; y: -200; width: 1; height: 1 }
        Item { objectName: "m_chip_target"; x: screen.bar.x - parent.x + 60; y: screen.bar.y - parent.y + 60; width: 1; height: 1 }
        Item {
            objectName: "m_chips"
            width: 1
            height: 1

            Template { objectName: "m_chip_template"; Icon { size: 96 } }
        }
    }
}
