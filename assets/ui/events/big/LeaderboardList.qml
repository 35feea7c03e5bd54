import QtQuick
import Kit

// The rows of a round leaderboard. The player's row lies in the layer above them, where it is held at the top or
// bottom edge while its own place is scrolled away; `docked` then shades the list's edge behind it.
Item {
    id: list

    property bool docked: false
    // Held at the top edge, the player's row hides the rows that scroll above it, as the list's top margin does before
    // it is scrolled.
    property bool dockedAtTop: false
    // Where the player's row is held at the top.
    readonly property int topMargin: 30

    Item {
        id: sight

        y: list.dockedAtTop ? list.topMargin : 0
        width: list.width
        height: list.height - y
        clip: list.dockedAtTop

        ScrollView {
            objectName: "m_rows"
            y: -sight.y
            width: list.width
            height: list.height
            spacing: 10

            // With the spacing, the first row starts as far below the top as the player's row is held there.
            Item { width: 1; height: list.topMargin - 10 }
            Template { objectName: "m_item_prototype"; LeaderboardRow {} }
            Template { objectName: "m_spacer_prototype"; Item { width: 1; height: 118 } }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 30
        border.width: list.docked ? 4 : 0
        border.color: Theme.violet
    }
    Item { objectName: "m_overlay"; anchors.fill: parent }
}
