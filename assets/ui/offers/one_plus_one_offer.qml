import QtQuick
import Kit

Popup {
    closable: true
    windowWidth: 940
    spacing: 20
    titleKey: "SMART_OFFERS_ONE_PLUS_ONE_TITLE"

    Paragraph { key: "SMART_OFFERS_ONE_PLUS_ONE_DESC"; size: Theme.small }
    PackCard {
        objectName: "m_paid_pack"
        BuyButton { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 130 }
    }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 96; source: "art/icons/plus" }
    PackCard {
        objectName: "m_free_pack"
        border.width: 4
        border.color: Theme.tones.green.bottom

        Button {
            objectName: "m_free_button"
            anchors.horizontalCenter: parent.horizontalCenter
            key: "FREE"
            textSize: 54

            Icon { objectName: "m_lock"; x: 28; anchors.verticalCenter: parent.verticalCenter; size: 76; source: "art/icons/lock" }
        }
    }
    Countdown { anchors.horizontalCenter: parent.horizontalCenter }
}
