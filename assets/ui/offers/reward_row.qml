import QtQuick
import Kit

// One line of what an offer holds.
Well {
    id: row
    property bool highlighted: false
    property bool entering: false

    width: parent ? parent.width : 0
    height: Math.max(156, words.height + 28)
    color: Theme.surfaceLow

    RewardIcon { id: icon; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 128 }
    Column {
        id: words
        x: 170
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 20
        spacing: 2

        Struck { objectName: "m_former_title"; width: parent.width }
        Heading { objectName: "m_title"; width: parent.width; size: 40; color: row.highlighted ? Theme.green : Theme.text }
        Paragraph { objectName: "m_description"; visible: text !== ""; centered: false; size: 28 }
    }
    SequentialAnimation {
        running: row.entering && row.visible
        onStopped: { icon.scale = 1; words.scale = 1 }

        PauseAnimation { duration: 450 }
        NumberAnimation { targets: [icon, words]; property: "scale"; to: 0.6; duration: 160; easing.type: Easing.InQuad }
        NumberAnimation { targets: [icon, words]; property: "scale"; to: 1; duration: 700; easing.type: Easing.OutElastic }
    }
}
