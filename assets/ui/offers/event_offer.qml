import QtQuick
import Engine
import Kit

Popup {
    closable: true
    windowWidth: 940
    titleKey: "EVENT_OFFER_TITLE"

    Picture { objectName: "m_title_banner"; width: parent.width; height: width * 420 / 900 }
    Rewards {}
    BuyButton { anchors.horizontalCenter: parent.horizontalCenter }
}
