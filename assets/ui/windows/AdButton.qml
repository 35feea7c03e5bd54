import QtQuick
import Kit

// Shows the television only while an ad is what it leads to.
Button {
    property bool forAd: true

    anchors.horizontalCenter: parent.horizontalCenter
    width: 620
    height: 140
    icon: forAd ? "art/icons/play_ad" : ""
}
