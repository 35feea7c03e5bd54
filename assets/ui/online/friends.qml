import QtQuick
import Kit

Panel {
    titleKey: "BAR_FRIENDS"

    Tabs {
        Tab { objectName: "m_tab_button_invite"; key: "FRIENDS_INVITE" }
        Tab { objectName: "m_tab_button_tasks"; key: "FRIENDS_TASKS" }
    }
    Item {
        id: invite

        property bool sharesGold: false
        property bool sharesIncome: false

        objectName: "m_friends_invite_tab"
        anchors.fill: parent
        anchors.topMargin: Theme.touch + Theme.gap

        ScrollView {
            anchors.fill: parent

            Card {
                width: invite.width
                height: 370
                tint: Theme.tones.violet.lip

                Icon { x: 28; y: 20; size: 180; source: "art/icons/friends" }
                Label { x: 236; y: 44; width: parent.width - x - 28; key: "FRIENDS_EACH_BRINGS" }
                PriceTag { objectName: "m_invite_gold_value"; x: 236; y: 102; size: 52; icon: "art/icons/mind_crystal" }
                Row {
                    x: 28
                    y: 216
                    spacing: Theme.gap

                    Button { objectName: "m_copy_invite_link_btn"; width: (invite.width - 76) / 2; tone: "blue"; icon: "art/icons/copy"; key: "FRIENDS_COPY_LINK" }
                    Button { objectName: "m_invite_btn"; width: (invite.width - 76) / 2; icon: "art/icons/share"; key: "FRIENDS_INVITE" }
                }
            }
            Row {
                spacing: Theme.gap

                FriendsShare {
                    width: (invite.width - Theme.gap) / 2
                    key: "BAR_FRIENDS"
                    countName: "m_friends_count"
                    percentName: "m_mmm_friends_percent"
                    gold: invite.sharesGold
                    income: invite.sharesIncome
                }
                FriendsShare {
                    width: (invite.width - Theme.gap) / 2
                    key: "FRIENDS_OF_FRIENDS"
                    countName: "m_friends_of_friends_count"
                    percentName: "m_mmm_friends_of_friends_percent"
                    gold: invite.sharesGold
                    income: invite.sharesIncome
                }
            }
            Well {
                width: invite.width
                height: 140

                Label { y: 14; width: parent.width; centered: true; size: Theme.small; color: Theme.softText; key: "FRIENDS_EARNED" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 64
                    spacing: 48

                    PriceTag { objectName: "m_summary_gold"; size: Theme.large; icon: "art/icons/mind_crystal" }
                    PriceTag { objectName: "m_summary_income"; visible: invite.sharesIncome; size: Theme.large; icon: "art/icons/energy" }
                }
            }
            Paragraph { objectName: "m_social_info"; width: invite.width; size: Theme.tiny }
            Paragraph { objectName: "m_no_friend_item"; width: invite.width; topPadding: 70; key: "FRIENDS_NONE" }
            Template {
                objectName: "m_friend_item"

                Card {
                    id: row

                    property alias icon: face.source
                    // From 1; 0 while friends are not ranked.
                    property int place: 0
                    readonly property var medals: [Theme.gold, "#dfe8ff", "#f0a468"]
                    readonly property bool hasMedal: place >= 1 && place <= medals.length

                    // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                    width: invite.width // qmllint disable unqualified
                    height: 170

                    IconTile { id: face; x: 20; y: 20; size: 130; shade: 1; border.width: row.hasMedal ? 8 : 0; border.color: medal.color }
                    Heading { objectName: "m_name"; x: 174; y: 24; width: parent.width - x - 130; size: 40 }
                    Row {
                        x: 174
                        y: 92
                        spacing: 40

                        PriceTag { objectName: "m_gold"; icon: "art/icons/mind_crystal" }
                        PriceTag { objectName: "m_income"; visible: invite.sharesIncome; icon: "art/icons/energy" } // qmllint disable unqualified
                    }
                    Figure {
                        id: medal
                        objectName: "m_place"
                        visible: row.hasMedal
                        x: parent.width - width - 40
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.hero
                        text: row.place
                        color: row.hasMedal ? row.medals[row.place - 1] : Theme.text
                    }
                }
            }
        }
        Notice { objectName: "m_link_copied_notification"; y: 400 }
    }
    ScrollView {
        objectName: "m_friends_tasks_tab"
        anchors.fill: parent
        anchors.topMargin: Theme.touch + Theme.gap

        // Made when the page is first chosen, or once the window is in place.
        Template {
            objectName: "m_tasks_template"

            Column {
                width: parent.width
                spacing: Theme.gap

                Paragraph { size: Theme.small; key: "FRIENDS_TASKS_HINT" }
                FriendsTask { objectName: "task_0"; shade: 0; icon: "worlds/0/art/business_9"; key: "FRIENDS_TASK_0" }
                FriendsTask { objectName: "task_1"; shade: 1; icon: "worlds/1/art/business_9"; key: "FRIENDS_TASK_1" }
                FriendsTask { objectName: "task_2"; shade: 2; icon: "worlds/2/art/business_9"; key: "FRIENDS_TASK_2" }
                FriendsTask { objectName: "task_3"; shade: 3; icon: "art/icons/shop"; key: "FRIENDS_TASK_3" }
                FriendsTask { objectName: "task_4"; shade: 4; icon: "art/icons/trophy"; key: "FRIENDS_TASK_4" }
            }
        }
    }
}
