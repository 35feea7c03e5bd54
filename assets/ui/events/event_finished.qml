import QtQuick
import Kit

Popup {
    titleKey: "CONGRATULATIONS"
    tone: "gold"

    Paragraph { objectName: "m_event_title"; size: Theme.large; color: Theme.text }
    TierRewards {}
    Button { objectName: "m_claim_rewards_button"; anchors.horizontalCenter: parent.horizontalCenter; key: "CLAIM" }
}
