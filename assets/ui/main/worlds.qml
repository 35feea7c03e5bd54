import QtQuick
import Kit

Panel {
    titleKey: "BAR_WORLDS"

    Tabs {
        id: tabs

        Tab { objectName: "m_planets_tab_button"; key: "WORLDS_TAB_PLANETS" }
        Tab { objectName: "m_exchange_tab_button"; key: "WORLDS_TAB_EXCHANGE" }
        Tab { objectName: "m_megatoken_tab_button"; key: "WORLDS_TAB_REALITY" }
        Tab { objectName: "m_events_tab_button"; key: "WORLDS_TAB_EVENTS" }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap

        ScrollView {
            objectName: "m_planets_tab"
            anchors.fill: parent

            Template {
                objectName: "m_item_template"

                WorldCard {
                    id: planet

                    property bool forEnergy: false
                    // The world that is being played.
                    property bool current: false

                    Row {
                        visible: planet.locked && !planet.current
                        spacing: 12

                        Icon { size: 64; source: planet.forEnergy ? Theme.coin : "art/icons/power_crystal" }
                        Figure { objectName: "m_price"; width: planet.width - 540; height: 64; color: Theme.gold }
                    }
                    Button {
                        objectName: "m_buy_button"
                        y: 84
                        width: parent.width
                        height: 120
                        tone: highlight.visible ? "gold" : "slate"
                        key: "WORLD_UNLOCK"

                        Badge { id: highlight; objectName: "m_open_highlight"; x: parent.width - 34; y: -16 }
                    }
                    Button { objectName: "m_open_button"; y: 84; width: parent.width; height: 120; key: "WORLD_ENTER" }
                    Well {
                        visible: planet.current
                        y: 84
                        width: parent.width
                        height: 120
                        radius: 60
                        border.width: 4
                        border.color: Theme.green

                        Heading { anchors.fill: parent; anchors.margins: 16; centered: true; color: Theme.green; key: "WORLD_CURRENT" }
                    }
                }
            }
        }
        Item { objectName: "m_exchange_tab"; anchors.fill: parent; visible: false }
        Item { objectName: "m_megatoken_tab"; anchors.fill: parent; visible: false }
        ScrollView {
            objectName: "m_events_tab"
            anchors.fill: parent
            visible: false

            Template {
                objectName: "m_item_template"

                WorldCard {
                    Well {
                        x: -380
                        y: -186
                        width: kind.width + 48
                        height: 60

                        Heading { id: kind; objectName: "m_event_type_title"; anchors.centerIn: parent; size: Theme.small }
                    }
                    Row {
                        y: -18
                        spacing: 40

                        PriceTag { objectName: "m_rewards_text"; icon: "art/icons/gift"; size: 40; color: Theme.text }
                        Row {
                            objectName: "m_rank_holder"

                            PriceTag { objectName: "m_rank_text"; icon: "art/icons/leaderboard"; size: 40; color: Theme.text }
                        }
                    }
                    Figure { objectName: "m_time_text"; y: 38; width: parent.width; size: Theme.small; color: Theme.gold }
                    Button { objectName: "m_open_button"; y: 98; width: parent.width; height: Theme.touch; key: "WORLD_ENTER" }
                }
            }
        }
    }
}
