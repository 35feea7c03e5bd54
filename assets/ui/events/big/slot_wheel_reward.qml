import QtQuick
import Kit

Popup {
    id: popup

    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"

    // The chips fly off to the bar before the popup closes.
    property bool chipFlight: false

    titleKey: "SLOT_WHEEL_PRIZE"

    Item {
        width: parent.width
        height: 440

        Rays { anchors.centerIn: parent; size: 560; tint: Theme.gold }
        Icon {
            id: prize
            objectName: "m_icon"
            anchors.centerIn: parent
            size: 320
            y: popup.chipFlight ? -600 : 0
            scale: popup.chipFlight ? 0.3 : 1
            Behavior on scale { NumberAnimation { duration: 900; easing.type: Easing.InBack } }
        }
        Particles { anchors.centerIn: parent; count: 14; reach: 440 }
    }
    Paragraph {
        objectName: "m_value"
        width: parent.width
        size: Theme.title
        font.weight: Font.ExtraBold
        color: Theme.gold
    }
    Button { objectName: "m_gather_btn"; anchors.horizontalCenter: parent.horizontalCenter; key: "CLAIM" }
}
