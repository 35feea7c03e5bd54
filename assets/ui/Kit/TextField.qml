import QtQuick

Well {
    id: field

    property alias placeholderKey: placeholder.key

    height: Theme.touch
    border.width: 3
    border.color: input.activeFocus ? Theme.violet : Theme.edge

    Label {
        id: placeholder
        visible: input.text === "" && !input.activeFocus
        anchors.fill: input
        color: Theme.softText
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectByMouse: true
        selectionColor: Theme.tones.violet.bottom
        font.family: Theme.family
        font.weight: Font.DemiBold
        font.pixelSize: 40
    }
}
