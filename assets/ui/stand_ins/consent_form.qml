import QtQuick
import Kit

// The form of the consent service's stand-in. Its words are the service's, so they have no keys.
Item {
    objectName: "consent_form"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.well; opacity: 0.85 }
    Popup {
        titled: false

        Heading { width: parent.width; centered: true; size: Theme.title; text: "Your privacy choices" }
        Paragraph { color: Theme.gold; size: Theme.small; text: "TEST FORM" }
        Paragraph {
            text: "May ad partners store data on this device, and use it to choose and measure your ads? "
                + "The game plays the same either way."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.gap
            spacing: Theme.gap

            Button { objectName: "consent_refuse"; width: 390; tone: "blue"; text: "NO, THANKS" }
            Button { objectName: "consent_agree"; width: 390; text: "I AGREE" }
        }
    }
}
