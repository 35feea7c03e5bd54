import QtQuick
import Kit

Popup {
    id: popup

    property bool needsAd: true

    titleKey: "WELCOME_BACK"
    spacing: 18

    Showcase { height: 400; source: "art/rewards/energy_pile" }
    Paragraph { objectName: "m_time_offline"; size: 40 }
    Figure { objectName: "m_energy2"; width: parent.width; centered: true; size: Theme.hero; color: Theme.gold }
    Paragraph { objectName: "m_earnings_amount"; color: Theme.text; bottomPadding: 14 }
    Button {
        objectName: "m_watch_button"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 700
        height: 144
        icon: popup.needsAd ? "art/icons/play_ad" : ""
    }
    Paragraph { objectName: "m_watch_text"; visible: text !== ""; size: Theme.small }
    TextButton { objectName: "m_continue_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "CONTINUE" }
    Column { objectName: "m_pass_offer"; width: parent.width }
}
