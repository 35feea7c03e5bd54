import QtQuick
import Kit

// Sells the ad-removal pass from inside another window.
Item {
    width: 620
    height: 130

    Item {
        objectName: "m_inner_holder"
        anchors.fill: parent

        Button { objectName: "m_buy_button"; anchors.fill: parent; tone: "gold"; icon: "art/rewards/ad_removal_pass" }
        PriceTag { objectName: "m_time_remain_holder"; anchors.centerIn: parent; icon: "art/rewards/ad_removal_pass"; size: 52 }
    }
}
