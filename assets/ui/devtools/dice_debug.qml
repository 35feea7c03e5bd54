import QtQuick
import Kit

// The developer's popup of the dice window. Above, what the next rolls, lucky wheels and mini slots are forced to
// and how many times; below, the buttons that the code adds from the prototype. The code adds a line to each list
// of what to force for each entry of the round's table.
Popup {
    titled: false
    closable: true
    windowWidth: 980
    spacing: 0

    ScrollView {
        objectName: "m_debug_list"
        width: parent.width
        height: 1500

        Column {
            objectName: "m_conent_root"
            width: parent.width
            spacing: 16

            Label { width: parent.width; height: 70; color: Theme.gold; text: "Dice debug" }
            DebugOverride {
                z: tile.open || tiles.open ? 100 : 0

                Dropdown { id: tile; objectName: "m_predefined_dice_roll_id"; width: 440; options: ["tile: none"] }
                Dropdown { id: tiles; objectName: "m_predefined_dice_rolls_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_rolls_btn"; text: "Set rolls" }
            }
            DebugOverride {
                z: wheel.open || wheels.open ? 100 : 0

                Dropdown { id: wheel; objectName: "m_predefined_wheel_roll_id"; width: 440; options: ["wheel: none"] }
                Dropdown { id: wheels; objectName: "m_predefined_wheel_rolls_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_wheel_rolls_btn"; text: "Set wheel" }
            }
            DebugOverride {
                z: amount.open || amounts.open ? 100 : 0

                Dropdown { id: amount; objectName: "m_predefined_mini_slot_roll_id"; width: 440; options: ["amount: none"] }
                Dropdown { id: amounts; objectName: "m_predefined_mini_slot_rolls_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_mini_slot_btn"; text: "Set amount" }
            }
            DebugOverride {
                z: factor.open || factors.open ? 100 : 0

                Dropdown { id: factor; objectName: "m_predefined_mini_slot_wheel_roll_id"; width: 440; options: ["factor: none"] }
                Dropdown { id: factors; objectName: "m_predefined_mini_slot_wheel_rolls_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_mini_slot_wheel_rolls_btn"; text: "Set factor" }
            }
            Item { width: parent.width; height: 12 }
            Template {
                objectName: "m_button_prototype"

                Button { width: 884; height: 100; tone: "blue"; capitals: false; textSize: Theme.small }
            }
        }
    }
}
