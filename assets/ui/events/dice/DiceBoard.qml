import QtQuick
import Engine
import Kit

// The dice board: a felt table under lanterns with a ring of 24 tiles, the pawn, the two dice in the middle, the
// dice counter and the factor button. Tile 0 is the start, in the lower left corner; the pawn goes round clockwise.
Item {
    id: board

    readonly property int cell: 146
    readonly property int side: 7
    // The night square around the table, for a board shown without its window.
    property bool scenery: false
    // How many tiles the ring has made. The event's window makes its board without them and raises this a frame
    // later, so that making the window and making two dozen tiles are not one frame's work.
    property int tiles: 24

    objectName: "m_board"
    width: 1080
    height: 1110

    Picture {
        visible: board.scenery
        anchors.centerIn: parent
        width: 1440
        height: 2560
        source: "art/dice/board"
        mode: Picture.Cover
    }

    // The table
    Picture {
        id: table
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: board.side * board.cell + 56
        height: width
        source: "art/dice/table"
    }

    // The ring
    Item {
        id: ring
        x: table.x + 28
        y: table.y + 28
        width: board.side * board.cell
        height: width

        Repeater {
            model: board.tiles

            DiceTile {
                required property int index

                objectName: "m_tile_" + index
                start: index === 0
                // Up the left side, across the top, down the right and back along the bottom.
                readonly property int gx: index < 6 ? 0 : index < 12 ? index - 6 : index < 18 ? 6 : 24 - index
                readonly property int gy: index < 6 ? 6 - index : index < 12 ? 0 : index < 18 ? index - 12 : 6
                // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
                x: gx * board.cell + (board.cell - width) / 2 // qmllint disable unqualified
                y: gy * board.cell + (board.cell - height) / 2 // qmllint disable unqualified
            }
        }
    }

    // Pawn and dice share this layer, so that their order can change with where the pawn stands.
    Item {
        id: layer
        anchors.fill: ring
        // Where the dice rest: a pawn below this line is drawn over them.
        Item {
            objectName: "m_pawn_threshold"
            x: 0
            y: board.cell * 2.6
            width: parent.width
            height: 2
        }
        Item {
            objectName: "m_dice"
            anchors.fill: parent

            DiceDie { objectName: "m_die_0"; x: layer.width / 2 - width - 24; y: board.cell * 1.65 }
            DiceDie { objectName: "m_die_1"; x: layer.width / 2 + 24; y: board.cell * 1.85 }
        }
        Item {
            objectName: "m_pawn"
            width: 116
            height: 164

            Picture {
                objectName: "m_pawn_shadow"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 26
                width: 100
                height: 40
                source: "art/dice/pawn_shadow"
            }
            Picture {
                objectName: "m_pawn_body"
                anchors.fill: parent
                anchors.bottomMargin: 6
                source: "art/dice/pawn"
                transformOrigin: Item.Bottom
            }
        }
    }

    // The dice held and the factor, in the lower middle of the ring.
    Rectangle {
        x: ring.x + board.cell + 30
        y: ring.y + board.cell * 4 + 6
        width: board.cell * 5 - 60
        height: board.cell - 12
        radius: height / 2
        color: "#b00d0f2b"
        border.width: 4
        border.color: "#4062ec96"

        Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; size: 96; source: "art/dice/dice" }
        Figure {
            objectName: "m_dice_value"
            x: 124
            width: 260
            height: parent.height
            size: Theme.hero
            color: Theme.green
            text: "0"
        }
        Button {
            objectName: "m_factor"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            height: 110
            tone: "violet"

            Figure { objectName: "m_factor_value"; anchors.centerIn: parent; width: parent.width - 30; height: parent.height - 20; size: Theme.title; centered: true; text: "X1" }
            // Shown while the lesson keeps the factor; a tap then says why.
            Icon { objectName: "m_factor_lock"; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; size: 52; source: "art/icons/lock"; visible: false }
        }
    }
}
