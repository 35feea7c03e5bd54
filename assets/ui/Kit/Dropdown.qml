import QtQuick
import Engine

// One choice among several lines. A tap opens the list under it, a tap on a line chooses that line and closes the
// list. The code reads `currentIndex` and may add lines to `options`. The lines are "m_option_0" and on, in the
// scroll view "m_options".
//
// An open list lies over what follows the dropdown: put the dropdown last in its row, or raise the row's `z` with
// the dropdown's `open`.
TouchArea {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    property bool open: false
    property int listHeight: 620
    readonly property int lineHeight: 84

    width: 420
    height: Theme.touch
    z: open ? 100 : 0
    onClicked: open = !open
    onVisibleChanged: if (!visible) open = false

    Well {
        anchors.fill: parent
        border.width: 3
        border.color: dropdown.open ? Theme.violet : Theme.edge

        Label {
            objectName: "m_chosen"
            x: 24
            width: parent.width - 88
            height: parent.height
            size: Theme.small
            text: dropdown.options[dropdown.currentIndex] ?? ""
        }
        // A chevron, which points up while the list is open.
        Item {
            x: parent.width - 58
            y: (parent.height - height) / 2 + (dropdown.open ? 6 : -6)
            width: 34
            height: 34
            rotation: dropdown.open ? 180 : 0

            Rectangle { x: 2; y: 10; width: 22; height: 6; radius: 3; rotation: 45; color: Theme.softText }
            Rectangle { x: 12; y: 10; width: 22; height: 6; radius: 3; rotation: -45; color: Theme.softText }
        }
    }
    Rectangle {
        visible: dropdown.open
        y: dropdown.height + 6
        width: dropdown.width
        height: Math.min(dropdown.listHeight, lines.contentHeight + 16)
        radius: 24
        color: Theme.well
        border.width: 3
        border.color: Theme.violet

        // Taps beside the lines stay here.
        TouchArea { anchors.fill: parent; blocker: true }
        ScrollView {
            id: lines
            objectName: "m_options"
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            endPadding: 0

            Repeater {
                model: dropdown.options

                TouchArea {
                    required property int index
                    required property string modelData

                    objectName: "m_option_" + index
                    // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                    width: lines.width // qmllint disable unqualified
                    height: dropdown.lineHeight // qmllint disable unqualified
                    onClicked: {
                        dropdown.currentIndex = index; // qmllint disable unqualified
                        dropdown.open = false;
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: Theme.tones.violet.bottom
                        visible: parent.index === dropdown.currentIndex // qmllint disable unqualified
                    }
                    Label { x: 20; width: parent.width - 40; height: parent.height; size: Theme.small; text: parent.modelData }
                }
            }
        }
    }
}
