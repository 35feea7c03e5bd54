import QtQuick
import Kit

// The payment sheet of the store's stand-in. Its words are the store's, so they have no keys.
Item {
    objectName: "store_sheet"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.well; opacity: 0.85 }
    Popup {
        titled: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 200; source: "art/icons/shop" }
        Heading { width: parent.width; centered: true; size: Theme.title; text: "Test purchase" }
        Paragraph { objectName: "store_product"; size: Theme.small }
        Heading { objectName: "store_price"; width: parent.width; centered: true; size: Theme.title; color: Theme.gold }
        Paragraph { text: "No money is charged. This is a test store, and you get the goods for free." }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.gap
            spacing: Theme.gap

            Button { objectName: "store_cancel"; width: 390; tone: "blue"; text: "CANCEL" }
            Button { objectName: "store_confirm"; width: 390; text: "CONFIRM" }
        }
    }
}
