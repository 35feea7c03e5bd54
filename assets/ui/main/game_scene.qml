import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The main screen and, above it, the layers that windows are built into.
Item {
    id: scene

    // An event world keeps a strip above the businesses for the event's own controls.
    property bool eventWorld: false
    // The column of the side buttons.
    readonly property int sideWidth: 184

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.night }
    Picture { objectName: "m_world_background"; anchors.fill: parent; mode: Picture.Cover }

    Item {
        anchors.fill: parent

        EventBanner {
            id: banner
            objectName: "m_event_top_banner"
            visible: false
            x: scene.sideWidth
            y: Theme.headerHeight + Theme.gap
            width: businesses.width
        }
        Column {
            id: eventStrip
            objectName: "m_event_strip"
            visible: scene.eventWorld
            x: scene.sideWidth
            y: Theme.headerHeight + Theme.gap
            width: businesses.width
            spacing: 12
        }
        ScrollView {
            id: businesses

            readonly property real taken: banner.visible ? banner.height + 8 : eventStrip.visible ? eventStrip.height : 0

            objectName: "m_businesses"
            x: scene.sideWidth
            y: Theme.headerHeight + (taken > 0 ? taken + Theme.gap : 0)
            width: parent.width - x - 24
            height: parent.height - y - Theme.barHeight
            endPadding: 40

            Item { width: 1; height: 6 }
            Card {
                objectName: "m_tutorial_event_bottom_banner"
                visible: false
                width: businesses.width
                height: 170
                tint: Theme.tones.violet.lip

                Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; size: 120; source: "art/icons/calendar" }
                Paragraph {
                    x: 172
                    y: 16
                    width: parent.width - 200
                    height: parent.height - 32
                    centered: false
                    color: Theme.text
                    key: "TUTORIAL_EVENT_BANNER"
                }
            }
        }
        Item {
            objectName: "m_side_buttons"
            y: Theme.headerHeight
            width: scene.sideWidth
            height: parent.height - y - Theme.barHeight
        }
    }

    Item { objectName: "m_panels"; anchors.fill: parent }

    Header { width: parent.width }
    // Coins on their way from a row to the header's energy.
    Item {
        objectName: "m_coin_flights"
        anchors.fill: parent

        Template {
            objectName: "m_flying_coin"

            Icon { size: 72; source: Theme.coin }
        }
    }

    Surface {
        objectName: "m_bottom_buttons_holder"
        y: parent.height - Theme.barHeight
        width: parent.width
        height: Theme.barHeight + radius
        radius: 40
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cardLow }
            GradientStop { position: 0.7; color: Theme.surfaceLow }
        }

        TouchArea { anchors.fill: parent; blocker: true }
        RowLayout {
            x: 8
            width: parent.width - 16
            height: Theme.barHeight
            spacing: 0

            BottomButton { objectName: "m_statistics_button"; icon: "art/icons/trophy"; key: "BAR_STATS" }
            BottomButton {
                objectName: "m_boosts_button"
                icon: "art/icons/shop"
                key: "BAR_SHOP"

                Item {
                    objectName: "m_free_time_warp_lable_notification"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: false

                    // The free warp that an ad pays for wears the ad's mark.
                    property bool forAd: false

                    Badge {
                        objectName: "badge"
                        x: -width / 2
                        y: -22
                        visible: false
                        color: "#12803a"
                        key: "BAR_FREE"
                        icon: parent.forAd ? "art/icons/play_ad" : ""
                    }
                }
            }
            BottomButton { objectName: "m_upgrades_button"; icon: "art/icons/upgrades"; key: "BAR_UPGRADES" }
            BottomButton { objectName: "m_villains_button"; icon: "art/icons/managers"; key: "BAR_MANAGERS" }
            BottomButton { objectName: "m_multivers_button"; icon: "art/icons/worlds"; key: "BAR_WORLDS" }
            BottomButton { objectName: "m_friends_button"; icon: "art/icons/friends"; key: "BAR_FRIENDS" }
            BottomButton { objectName: "m_time_travel_button"; icon: "art/icons/investors"; key: "BAR_INVESTORS" }
        }
    }

    Item { objectName: "m_toast_layer"; anchors.fill: parent }
    Item { objectName: "m_layer_0"; anchors.fill: parent }
    Item { objectName: "m_tutorial_layer"; anchors.fill: parent }
    Item { objectName: "m_layer_1"; anchors.fill: parent }
}
