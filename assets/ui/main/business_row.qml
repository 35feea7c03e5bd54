import QtQuick
import Engine
import Kit

// One business: an empty plot with a price until it is bought, then its cycle, its level and its upgrade button.
Item {
    id: row

    property int shade: 0
    property string icon
    property color panelColor: Theme.card
    property color cycleColor: Theme.green
    property color levelColor: Theme.green
    property color levelBackColor: Theme.well
    property color buttonColor: Theme.gold
    // Set by the list: a row out of sight pauses its shimmer.
    property bool inView: true

    width: parent.width
    height: 224

    // Dark enough for white figures, and still vivid.
    function deep(color) {
        return Theme.underWhite(Qt.hsla(color.hslHue, Math.max(color.hslSaturation, 0.75), 0.33, 1));
    }

    Card {
        objectName: "m_active_group"
        anchors.fill: parent
        tint: row.panelColor
        border.color: Qt.lighter(tint, 1.45)

        Rectangle {
            objectName: "m_silver_cryptocoin_upgrade_holder"
            visible: false
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.width: 6
            border.color: "#dfe8ff"
        }
        TouchArea {
            id: run
            objectName: "m_run_button"
            width: upgrade.x - 10
            height: parent.height

            Item {
                // Pulses at a milestone.
                objectName: "m_tile"
                x: 20
                y: 20
                width: tile.width
                height: tile.height

                IconTile {
                    id: tile
                    size: 184
                    shade: row.shade
                    source: row.icon
                    scale: run.pressed ? 0.94 : 1

                    Behavior on scale { NumberAnimation { duration: 70 } }

                    Bar {
                        objectName: "m_level_progress"
                        x: 4
                        y: parent.height - height + 6
                        width: parent.width - 8
                        height: 44
                        inset: 4
                        color: row.levelBackColor
                        tint: Theme.underWhite(Qt.darker(row.levelColor, 1.3))

                        Figure { objectName: "m_level"; anchors.fill: parent; centered: true; size: 28 }
                    }
                }
            }
            Heading { objectName: "m_name"; x: cycle.x; y: 20; width: cycle.width; height: 56; size: 40 }
            Bar {
                id: cycle
                objectName: "m_progress_slider"
                x: 226
                y: 84
                width: parent.width - x - 10
                height: 68
                tint: row.deep(row.cycleColor)
                passedOver: flow.visible

                Item {
                    id: flow
                    objectName: "m_progress_animated"
                    visible: false
                    anchors.fill: parent
                    anchors.margins: 5

                    // Its place and its opacity follow its sweep, with no binding to work out in every frame:
                    // across the bar in a straight line, fading in and out as the sine of the way gone.
                    onWidthChanged: if (shining.running) shining.restart()

                    Sheen {
                        id: shine
                        width: 110
                        height: flow.height
                        span: flow.width - width
                        radius: 19
                        opacity: 0
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#00ffffff" }
                            GradientStop { position: 1; color: "#30ffffff" }
                        }
                    }
                    NumberAnimation {
                        id: shining
                        target: shine
                        property: "sweep"
                        from: 0
                        to: 1
                        duration: 1100
                        running: flow.visible && row.inView
                        loops: Animation.Infinite
                    }
                }
                Figure {
                    objectName: "m_production_long2"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    centered: true
                    size: 34
                    minimumPixelSize: 14
                }
            }
            Figure { objectName: "m_time"; x: cycle.x + 4; y: 162; size: Theme.small; color: Theme.softText }
            Item {
                id: hint
                objectName: "m_run_highlight"
                z: -1
                visible: false

                // The frame breathes; the words stay readable.
                Rectangle {
                    // Beside a lesson's copy of the button, which would be made again in every frame it breathes.
                    readonly property bool liftedBeside: true

                    visible: hint.visible
                    SequentialAnimation on opacity {
                        running: hint.visible
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.55; duration: 600; easing.type: Easing.InOutSine }
                        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
                    }
                    x: 12
                    y: 12
                    width: 200
                    height: 200
                    radius: 38
                    color: "transparent"
                    border.width: 6
                    border.color: Theme.gold
                }
                Heading {
                    x: cycle.x + 110
                    y: 162
                    width: cycle.width - 114
                    horizontalAlignment: Text.AlignRight
                    size: Theme.small
                    color: Theme.gold
                    key: "BUSINESS_TAP_TO_RUN"
                }
            }
        }
        Button {
            id: upgrade
            objectName: "m_upgrade_button"
            x: parent.width - width - 20
            y: 24
            width: 236
            height: 180
            tone: "gold"
            tint: row.buttonColor

            Column {
                objectName: "m_upgrade_price2"
                anchors.centerIn: parent
                width: parent.width - 16
                spacing: -4

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    scale: Math.min(1, (parent.width - 8) / width)
                    spacing: 8

                    Heading { size: 28; color: upgrade.ink; key: "BUY"; upperCase: true }
                    Figure { objectName: "m_upgrade_multiplier"; size: 28; color: upgrade.ink }
                }
                Figure { objectName: "m_number"; width: parent.width; centered: true; size: 44; minimumPixelSize: 12; color: upgrade.ink }
                Heading { objectName: "m_name"; width: parent.width; centered: true; size: 28; minimumPixelSize: 14; color: upgrade.ink }
            }
        }
        Column {
            objectName: "m_max_lable"
            visible: false
            anchors.centerIn: upgrade

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 104; source: "art/icons/star" }
            Heading { width: upgrade.width; centered: true; size: Theme.small; color: Theme.gold; key: "BUSINESS_MAXED" }
        }
        Template {
            objectName: "m_payout_effect"

            Rectangle {
                // It rises and fades, and is not there to be read at length.
                property bool passing: true

                // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                x: cycle.x + cycle.width - width - 6 // qmllint disable unqualified
                y: cycle.y + 6 // qmllint disable unqualified
                width: Math.min(amount.implicitWidth + 40, cycle.width) // qmllint disable unqualified
                height: 56
                radius: height / 2
                color: Theme.well
                border.width: 3
                border.color: Theme.gold

                Figure { id: amount; objectName: "m_amount"; anchors.fill: parent; centered: true; size: 34; color: Theme.gold }
            }
        }
        Template {
            objectName: "m_run_effect"

            Particles { x: 112; y: 100; source: Theme.coin; count: 5; size: 48; reach: 120; fall: 60; duration: 600 }
        }
        Template {
            objectName: "m_milestone_effect"

            Particles { x: 112; y: 112; source: "art/icons/star"; count: 14; size: 56; reach: 320; fall: 90; duration: 900 }
        }
        Template {
            objectName: "m_new_level_effect"

            Particles { x: 112; y: 112; count: 10; reach: 190; fall: 40; duration: 700 }
        }
    }

    TouchArea {
        id: plot

        readonly property bool locked: filter.visible

        objectName: "m_notactive_buy_button"
        visible: false
        anchors.fill: parent

        Gloss { visible: !plot.locked; anchors.fill: parent; radius: Theme.radius; tint: row.buttonColor; sunk: plot.pressed }
        Rectangle {
            id: filter
            objectName: "m_locked_filter"
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.surfaceLow, 0.88)
            border.width: 3
            border.color: Qt.alpha(Theme.edge, 0.6)
        }
        Item {
            y: plot.locked ? 0 : plot.pressed ? 3 : -5
            width: parent.width

            Icon { x: 32; y: 32; size: 160; source: row.icon; greyscale: plot.locked; opacity: plot.locked ? 0.55 : 1 }
            Heading {
                objectName: "m_notactive_name"
                x: 226
                y: 48
                width: parent.width - x - 130
                color: plot.locked ? Theme.softText : Theme.tones.gold.ink
            }
            PriceTag {
                objectName: "m_buy_price2"
                x: 226
                y: 116
                // A price with a long name shrinks to stay clear of the icon beside it.
                transformOrigin: Item.Left
                scale: Math.min(1, (parent.width - x - 130) / width)
                size: 40
                color: plot.locked ? Theme.gold : Theme.tones.gold.ink
            }
            Icon {
                x: parent.width - 116
                y: 74
                size: 76
                source: plot.locked ? "art/icons/lock" : "art/icons/plus"
                greyscale: plot.locked
                tint: plot.locked ? "#80ffffff" : Theme.tones.gold.ink
            }
        }
    }
}
