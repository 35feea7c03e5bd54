import QtQuick
import Kit

// The red sticker of a discount.
Rectangle {
    objectName: "m_discount"
    width: Math.max(190, amount.width + 48)
    height: 92
    radius: 26
    rotation: -9
    border.width: 5
    border.color: Theme.outline
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.tones.red.top }
        GradientStop { position: 0.6; color: Theme.tones.red.bottom }
    }

    Figure { id: amount; anchors.centerIn: parent; size: 52 }
}
