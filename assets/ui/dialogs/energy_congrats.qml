import QtQuick
import Kit

// What the player has just gained. The balance already holds it, so the amounts read as gains.
Popup {
    id: congrats

    titleKey: "CONGRATULATIONS"

    Showcase { objectName: "m_money_image_holder"; height: 380; source: "art/rewards/energy_pile" }
    Row {
        objectName: "m_energy_line"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Figure { size: 70; color: Theme.gold; text: "+" }
        Figure { objectName: "m_energy2"; width: Math.min(implicitWidth, congrats.windowWidth - 160); size: 70; color: Theme.gold }
    }
    Showcase { objectName: "m_investors_image_holder"; height: 380; source: "art/rewards/investors_group"; glow: Theme.violet }
    Row {
        objectName: "m_dark_energy_line"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Figure { size: 70; color: Theme.violet; text: "+" }
        Figure { objectName: "m_dark_energy2"; width: Math.min(implicitWidth, congrats.windowWidth - 160); size: 70; color: Theme.violet }
    }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
