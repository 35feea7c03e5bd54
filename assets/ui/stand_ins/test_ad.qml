import QtQuick
import Engine
import Kit

// What the stand-in of the ad service shows in place of an ad. Its words are the service's, so they have no keys.
Item {
    id: ad

    property bool rewarded: true
    property int secondsLeft: 3
    property real progress: 0
    readonly property bool over: secondsLeft === 0

    objectName: "test_ad"
    anchors.fill: parent

    TouchArea { anchors.fill: parent; blocker: true }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.card }
            GradientStop { position: 1; color: Theme.well }
        }
    }
    CloseButton { objectName: "ad_close"; x: parent.width - width - Theme.margin; y: Theme.margin }

    Column {
        anchors.centerIn: parent
        width: 860
        spacing: 36

        Heading { width: parent.width; centered: true; size: 120; color: Theme.gold; text: "TEST AD" }
        Paragraph { size: Theme.large; text: "Nothing for sale here. Enjoy the quiet." }
        Item {
            width: parent.width
            height: 620

            Rays { anchors.centerIn: parent; size: 760; tint: ad.over ? Theme.green : Theme.violet }
            Gloss {
                anchors.centerIn: parent
                width: 340
                height: 350
                radius: 70
                tone: "violet"

                Figure { anchors.centerIn: parent; visible: !ad.over; size: 200; text: ad.secondsLeft }
                Icon { anchors.centerIn: parent; visible: ad.over; size: 200; source: "art/icons/check" }
            }
        }
        Bar { width: parent.width; fill: ad.progress }
        Paragraph {
            height: 60
            text: !ad.rewarded ? "Your game is waiting" : ad.over ? "Reward earned!" : "Watch to the end for your reward"
        }
        Button {
            objectName: "ad_done"
            anchors.horizontalCenter: parent.horizontalCenter
            interactable: ad.over
            text: ad.rewarded ? "COLLECT" : "CONTINUE"
        }
    }
}
