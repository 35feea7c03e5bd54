import QtQuick
import Engine
import Kit

Panel {
    titleKey: "PROFILE_TITLE"
    topInset: 40
    bottomInset: 36

    Card {
        id: identity
        width: parent.width
        height: 300

        IconTile { objectName: "m_avatar_icon"; x: 28; y: 28; size: 244; shade: 1 }
        TextField { objectName: "m_name_input"; x: 300; y: 34; width: edit.x - x }
        IconButton { id: edit; objectName: "m_edit_name_button"; x: parent.width - width - 14; y: 29; icon: "art/icons/edit" }
        IdRow { objectName: "m_id_row"; name: "m_player_id"; x: 304; y: 156; width: parent.width - x - 28 }
    }
    Item {
        id: choice
        y: identity.height + Theme.gap
        width: parent.width
        height: save.y - y - Theme.gap

        ScrollView {
            objectName: "m_scroll_rect"
            anchors.fill: parent

            Grid {
                id: faces
                columns: 3
                spacing: Theme.gap

                Template {
                    objectName: "m_avatar_template"

                    TouchArea {
                        id: face

                        property alias icon: picture.source
                        property bool locked: false
                        property bool current: false
                        property bool selected: false

                        // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                        width: (choice.width - 2 * faces.spacing) / 3 // qmllint disable unqualified
                        height: width
                        scale: pressed ? 0.96 : 1

                        IconTile { size: face.width; shade: face.Positioner.index; greyscale: face.locked }
                        Picture {
                            id: picture
                            anchors.fill: parent
                            anchors.margins: face.width * 0.07
                            blur: face.locked ? 9 : 0
                            opacity: face.locked ? 0.5 : 1
                        }
                        Icon { visible: face.locked; anchors.centerIn: parent; size: 104; source: "art/icons/lock" }
                        Rectangle {
                            visible: face.selected || face.current
                            anchors.fill: parent
                            radius: width * 0.17
                            color: "transparent"
                            border.width: 12
                            border.color: face.selected ? Theme.gold : Theme.text
                        }
                        Icon { visible: face.current; x: parent.width - 108; y: x; size: 90; source: "art/icons/check" }
                        Badge { objectName: "m_new_mark"; visible: false; x: 14; y: 14; key: "PROFILE_NEW" }
                    }
                }
            }
        }
        Card {
            objectName: "m_hint_root"
            width: 620
            height: 150
            tint: Theme.tones.violet.lip
            border.color: Theme.violet

            Paragraph { x: 24; y: 14; width: parent.width - 48; height: parent.height - 28; color: Theme.text }
        }
        Notice { objectName: "m_notice" }
    }
    Button { id: save; objectName: "m_save_button"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - height; width: 560; key: "PROFILE_SAVE" }
}
