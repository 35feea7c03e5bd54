import QtQuick
import Kit

// A task: its name, its progress to the next level and the energy that level gives.
Item {
    id: row

    property bool finished: false
    // The row that the tutorial may point at.
    property bool tutorial: false
    // A developer build's row, with shortcuts to the task's next levels.
    property bool developer: false

    width: parent ? parent.width : 800
    height: 210

    Card {
        anchors.fill: parent
        tint: row.finished ? Theme.cardLow : Theme.card
        border.color: claim.visible ? Theme.green : Theme.edge
        opacity: row.finished ? 0.8 : 1
    }
    Item {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        height: 140

        Template { objectName: "m_item_template"; RewardCell { iconSize: 92 } }
    }
    Heading {
        objectName: "m_description"
        x: 170
        y: 20
        width: claim.x - x - 20
        height: 80
        size: Theme.body
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        // A long name takes its second line before it shrinks, and never shrinks below the smallest size that reads.
        minimumPixelSize: Theme.tiny
    }
    Bar {
        id: bar
        objectName: "m_progress_fill"
        x: 170
        y: 118
        width: (shortcuts.visible ? shortcuts.x : claim.x) - x - 20
        height: 58
        tint: row.finished ? Theme.tones.slate.top : Theme.underWhite("#17913f")

        Figure { objectName: "m_progress_value"; anchors.fill: parent; anchors.margins: 8; centered: true; size: 28 }
    }
    Button {
        id: claim
        objectName: "m_claim_button"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 116
        key: "CLAIM"

        Badge { x: parent.width - 34; y: -16 }
    }
    Button {
        objectName: "m_go_button"
        visible: false
        anchors.fill: claim
        tone: "blue"
        key: "SLOT_TASK_GO"
    }
    // What a claim paid, rising from the reward while the energy flies to the window's label.
    Figure {
        objectName: "m_claimed"
        visible: false
        x: 20
        y: 40
        width: 130
        height: 80
        centered: true
        size: Theme.title
        color: Theme.green
    }
    // Between the bar and the button, on the bar's line: the name keeps its width, which the longest names need.
    Row {
        id: shortcuts
        visible: row.developer
        anchors.right: claim.left
        anchors.rightMargin: 16
        anchors.verticalCenter: bar.verticalCenter
        spacing: 8

        Button { objectName: "m_plus1_button"; width: 120; height: 58; tone: "slate"; text: "+1"; textSize: 26 }
        Button { objectName: "m_plus100_button"; width: 120; height: 58; tone: "slate"; text: "+100"; textSize: 26 }
    }
}
