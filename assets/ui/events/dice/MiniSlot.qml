import QtQuick
import Engine
import Kit
import "../big"

// The mini slot of a dice tile: the drum of ether amounts on the left, the wheel of multipliers on the right.
// The drum's faces are laid out by code round its axis; its face template is 400 x 150.
Item {
    id: slot

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#d0070826"
        TouchArea { anchors.fill: parent; blocker: true }
    }
    Item {
        id: panel

        anchors.centerIn: parent
        width: 1040
        height: 830

        Card { anchors.fill: parent; anchors.topMargin: 60; radius: 48; border.width: 5; border.color: Theme.gold }
        Gloss {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: parent.width - 260
            height: 124
            tone: "violet"

            Heading { anchors.fill: parent; anchors.leftMargin: 24; anchors.rightMargin: 24; centered: true; size: 54; key: "DICE_REWARD_MINI_SLOT_TITLE" }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: parent.width - 100
            height: 50
            centered: true
            size: Theme.small
            color: Theme.softText
            key: "DICE_REWARD_MINI_SLOT_HINT"
        }

        // The drum, seen through its frame's window (the frame's hole is 300 x 320 of its 400 x 440): its faces turn
        // about the horizontal axis.
        Item {
            objectName: "m_drum"
            x: 30
            y: 240
            width: 460
            height: 506

            Item {
                objectName: "m_drum_root"
                anchors.fill: parent

                Rectangle {
                    x: 57
                    y: 69
                    width: 346
                    height: 368
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#0b0a24" }
                        GradientStop { position: 0.5; color: "#3a3f8c" }
                        GradientStop { position: 1; color: "#0b0a24" }
                    }
                }
                Item {
                    objectName: "m_rotation_root"

                    property real radius: 170

                    x: 57
                    y: 69
                    width: 346
                    height: 368
                    clip: true

                    Template {
                        objectName: "m_segment_template"

                        Item {
                            width: 346
                            height: 116

                            Picture { objectName: "m_face"; anchors.fill: parent; source: "art/dice/drum" }
                            Item { objectName: "m_center"; x: 172; y: 57; width: 2; height: 2 }
                            Item {
                                objectName: "m_visuals"
                                width: parent.width
                                height: parent.height

                                Icon { objectName: "m_icon"; x: 0; y: 20; size: 76 }
                                Figure {
                                    objectName: "m_value"
                                    x: 84
                                    width: 250
                                    height: parent.height
                                    size: 58
                                    color: Theme.night
                                }
                            }
                        }
                    }
                }
                Picture { anchors.fill: parent; source: "art/dice/drum_frame" }
            }
        }

        // The multiplier wheel, the shared wheel on the dice's face.
        Item {
            objectName: "m_wheel"
            x: 510
            y: 250
            width: 500
            height: 580

            Item {
                anchors.centerIn: parent
                width: 820
                height: 820
                scale: 0.6

                Item {
                    objectName: "m_wheel_scaler"
                    anchors.fill: parent

                    WheelFace { objectName: "m_blur_0"; anchors.centerIn: parent; source: "art/dice/multiplier_wheel"; opacity: 0 }
                    WheelFace { objectName: "m_blur_1"; anchors.centerIn: parent; source: "art/dice/multiplier_wheel"; opacity: 0 }
                    WheelFace { objectName: "m_blur_2"; anchors.centerIn: parent; source: "art/dice/multiplier_wheel"; opacity: 0 }
                    WheelFace { objectName: "m_wheel_rotator"; anchors.centerIn: parent; source: "art/dice/multiplier_wheel" }
                    Icon { anchors.centerIn: parent; size: 190; source: "art/slot/wheel_hub" }
                }
                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -10; size: 130; source: "art/slot/wheel_pointer" }
            }
        }
    }
}
