import QtQuick
import Kit

// The developer's popup of the slot window. Above, what the next spins and wheels are forced to and how many times;
// below, the buttons that the code adds from the prototype.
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

            Label { width: parent.width; height: 70; color: Theme.gold; text: "Slot debug" }
            DebugOverride {
                z: combination.open || combinations.open ? 100 : 0

                Dropdown {
                    id: combination
                    objectName: "m_combination_id"
                    width: 440
                    options: ["0 - none", "1 - cryptosafe", "2 - fortune wheel", "3 - gold", "4 - energy", "5 - time warp", "6 - nothing", "7 - chips, small", "8 - chips, medium", "9 - chips, huge", "10 - package, small", "11 - package, medium", "12 - package, huge", "13 - wallet, small", "14 - wallet, medium", "15 - wallet, huge"]
                }
                Dropdown { id: combinations; objectName: "m_combinations_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_rolls_btn"; text: "Set rolls" }
            }
            DebugOverride {
                z: wheel.open || wheels.open ? 100 : 0

                // The code adds a line for each cell of the round's wheel.
                Dropdown { id: wheel; objectName: "m_wheel_combination_id"; width: 440; options: ["none"] }
                Dropdown { id: wheels; objectName: "m_wheel_combinations_count"; width: 160; options: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] }
                DebugButton { objectName: "m_set_wheel_rolls_btn"; text: "Set wheel" }
            }
            DebugOverride {
                z: chips.open ? 100 : 0

                Label { width: 440; height: Theme.touch; size: Theme.small; text: "Chips" }
                Dropdown { id: chips; objectName: "m_bitchips_count"; width: 160; options: ["1", "10", "100", "1000", "10000", "100000", "1000000"] }
                DebugButton { objectName: "m_add_bitchips_btn"; text: "Add chips" }
            }
            Item { width: parent.width; height: 12 }
            Template {
                objectName: "m_button_prototype"

                Button { width: 884; height: 100; tone: "blue"; capitals: false; textSize: Theme.small }
            }
        }
    }
}
