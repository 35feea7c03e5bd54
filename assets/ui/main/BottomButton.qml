import QtQuick
import QtQuick.Layouts
import Engine
import Kit

TouchArea {
    id: button

    property alias icon: icon.source
    property alias key: caption.key
    property alias ink: caption.color
    property alias tint: icon.tint
    property bool selected: false
    // Follows `selected` smoothly, from 0 to 1.
    property real raised: selected ? 1 : 0
    default property alias content: inner.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100 + 50 * raised

    Behavior on raised { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

    data: Item {
        id: inner
        objectName: "m_inner"
        anchors.fill: parent

        Surface {
            visible: button.raised > 0
            y: -26 * button.raised
            width: parent.width
            height: parent.height + 70
            radius: 36
            opacity: button.raised
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.tones.violet.top }
                GradientStop { position: 0.8; color: Theme.tones.violet.bottom }
            }
        }
        Icon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22 - 38 * button.raised + (button.pressed ? 6 : 0)
            size: 96 + 44 * button.raised
        }
        Label {
            id: caption
            x: 4
            y: 124
            width: parent.width - 8
            height: 58
            centered: true
            size: 28 + 4 * button.raised
            // A name too long for one line at the least size takes two.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            maximumLineCount: 2
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.min(font.pixelSize + 2, 29)
            color: Theme.softText
        }
        Badge { objectName: "m_notification"; visible: false; x: icon.x + icon.width - 26; y: icon.y - 12 }
    }
}
