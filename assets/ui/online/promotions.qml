import QtQuick
import Kit

Panel {
    titleKey: "SETTINGS_EARN"

    component Action: Button { width: 250; height: Theme.touch; textSize: Theme.body }

    ScrollView {
        id: list
        anchors.fill: parent

        Template {
            objectName: "m_item_template"

            Card {
                id: row

                // Of the exchange; -1 for the sister game.
                property int stage: -1
                property bool finished: false

                // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                width: list.width // qmllint disable unqualified
                height: 280
                tint: finished ? Theme.surfaceLow : Theme.card

                IconTile {
                    x: 24
                    y: 22
                    size: 170
                    shade: row.stage + 3
                    greyscale: row.finished
                    source: ["art/scenes/sister_game", "art/icons/shield", "art/icons/exchange", "art/icons/profit"][row.stage + 1]
                }
                PriceTag { objectName: "m_reward_value"; x: 109 - width / 2; y: 208; size: 42; icon: "art/icons/mind_crystal"; opacity: row.finished ? 0.5 : 1 }
                Heading { objectName: "m_name_lbl"; x: 220; y: 26; width: actions.x - x - 16; size: 40; color: row.finished ? Theme.softText : Theme.text }
                Paragraph { objectName: "m_desc_lbl"; x: 220; y: 88; width: actions.x - x - 16; height: 170; centered: false; verticalAlignment: Text.AlignTop; size: 28 }
                Column {
                    id: actions
                    x: parent.width - width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250
                    spacing: 14

                    Action { objectName: "m_go_button"; tone: "blue"; key: "CROSSPROMO_GO" }
                    Action { objectName: "m_verify_button"; tone: "violet"; key: "CROSSPROMO_VERIFY" }
                    Action { objectName: "m_claim_button"; key: "CLAIM" }
                    Icon { visible: row.finished; anchors.horizontalCenter: parent.horizontalCenter; size: 120; source: "art/icons/check" }
                }
            }
        }
    }
}
