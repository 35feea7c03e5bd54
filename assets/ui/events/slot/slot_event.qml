import QtQuick
import Engine
import Kit
import "../big"
import "../dice"

// The slot event's screen over the main screen: the round's countdown and milestones on top, the machine in the
// middle, the spin and the factor below it. The safe, its prize, the rules and the tutorial come in front of it.
Item {
    id: screen

    anchors.fill: parent

    Backdrop { maximumFade: 0.9 }
    Item {
        objectName: "m_window"
        anchors.fill: parent

        TouchArea { anchors.fill: parent; blocker: true }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#2a145e" }
                GradientStop { position: 0.55; color: "#1b1850" }
                GradientStop { position: 1; color: "#0e0f32" }
            }
        }

        Item {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            width: 1080
            height: parent.height

            // The round: its name, its countdown and the way out.
            Heading {
                x: 40
                y: 44
                width: 700
                height: 80
                size: Theme.title
                key: "SLOT_EVENT_TITLE"
            }
            Well {
                x: 40
                y: 134
                width: 360
                height: 64

                Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 44; source: "art/icons/clock" }
                Figure { objectName: "m_timer"; x: 66; width: parent.width - 80; height: parent.height; size: Theme.body; centered: true }
            }
            Well {
                x: 420
                y: 134
                width: 300
                height: 64

                Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 52; source: "art/slot/bitchip" }
                Figure { objectName: "m_chips_value"; x: 68; width: parent.width - 82; height: parent.height; size: Theme.body; centered: true; color: Theme.gold }
            }
            CloseButton { objectName: "m_close"; x: parent.width - width - 28; y: 40 }

            SlotProgressBar { id: bar; objectName: "m_progress_bar"; x: 40; y: 230; width: 1000 }

            // The ways to the tasks, the shop, the offers and the rules.
            Row {
                x: 40
                y: 372
                z: 5
                spacing: 12

                IconButton {
                    objectName: "m_tasks"
                    icon: "art/icons/goal"
                    tone: "green"
                    Badge { objectName: "m_tasks_badge"; x: parent.width - 46; y: -2; visible: false }
                }
                IconButton {
                    objectName: "m_shop"
                    icon: "art/icons/shop"
                    tone: "gold"
                    Badge { objectName: "m_shop_badge"; x: parent.width - 46; y: -2; visible: false }
                }
                IconButton { objectName: "m_help"; icon: "art/icons/info"; tone: "blue" }
                LeaderboardButton {}
                // The developer's popup, in a developer build only.
                IconButton { objectName: "m_debug_btn"; icon: "art/icons/settings"; tone: "slate"; visible: false }
            }
            // The offers' countdowns are as wide as their longest translation, the Japanese days, hours and minutes.
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 372
                spacing: 4

                TouchArea {
                    objectName: "m_trigger_offer"
                    width: 224
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: "art/slot/trigger_offer" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_trigger_offer_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
                TouchArea {
                    objectName: "m_checkout_booster"
                    width: 224
                    height: 130

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: "art/slot/booster" }
                    Well {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 46
                        Label { objectName: "m_checkout_booster_timer"; anchors.fill: parent; size: Theme.tiny; centered: true }
                    }
                }
            }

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
                Item { objectName: "m_chip_target"; x: bar.x - parent.x + 60; y: bar.y - parent.y + 60; width: 1; height: 1 }
                Item {
                    objectName: "m_chips"
                    width: 1
                    height: 1

                    Template { objectName: "m_chip_template"; Icon { size: 96 } }
                }
            }
            // Over the card of the last spin's prize, which would hide a factor chosen after it.
            Well {
                objectName: "m_factor_tooltip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: machine.y + 200
                width: reason.visible ? 760 : 420
                height: reason.visible ? 150 : 110
                opacity: 0

                Figure { objectName: "m_factor_tooltip_value"; anchors.fill: parent; size: Theme.hero; centered: true; color: Theme.violet }
                Paragraph { id: reason; objectName: "m_factor_tooltip_reason"; x: 24; y: 12; width: parent.width - 48; height: parent.height - 24; key: "EVENT_FACTOR_LOCKED"; color: Theme.text; visible: false }
            }

            Item {
                objectName: "m_wheel_chips"
                anchors.horizontalCenter: parent.horizontalCenter
                y: machine.y + 120
                width: 200
                height: 200

                Icon { objectName: "m_icon"; anchors.centerIn: parent; size: 120; source: "art/slot/bitchip"; opacity: 0 }
                Item { objectName: "m_chip_middle"; x: 300; y: -300; width: 1; height: 1 }
                Item { objectName: "m_chip_target"; x: bar.x - parent.x + 60; y: bar.y - parent.y + 60; width: 1; height: 1 }
                Item {
                    objectName: "m_chips"
                    width: 1
                    height: 1

                    Template { objectName: "m_chip_template"; Icon { size: 96 } }
                }
            }
        }

        // The energy that a task paid flies from the tasks button into the energy label.
        DiceRewardTweener { objectName: "m_energy_flight"; anchors.fill: parent }

        // The hacker safe comes here once the window is up (slot_safe.qml).
        Item { objectName: "m_safe_place"; anchors.fill: parent }

        // The chips that the safe gave come here once the window is up (slot_reward_popup.qml).
        Item { objectName: "m_reward_popup_place"; anchors.fill: parent }

        // On the way into a minigame.
        Item {
            objectName: "m_minigame_transition"
            anchors.fill: parent
            visible: false

            Dim {}
            Rays { anchors.centerIn: parent; size: 900 }
            Icon { objectName: "m_minigame_transition_icon"; anchors.centerIn: parent; size: 420 }
        }

        // How to play comes here at the first press of its button (slot_rules.qml).
        Item { objectName: "m_rules_place"; anchors.fill: parent }
    }
}
