import QtQuick
import Kit

Popup {
    titleKey: "CONGRATULATIONS"

    Showcase { objectName: "m_money_image_holder"; height: 380; source: "art/rewards/energy_pile" }
    Figure { objectName: "m_energy2"; width: parent.width; centered: true; size: 70; color: Theme.gold }
    Showcase { objectName: "m_investors_image_holder"; height: 380; source: "art/rewards/investors_group"; glow: Theme.violet }
    Figure { objectName: "m_dark_energy2"; width: parent.width; centered: true; size: 70; color: Theme.violet }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; key: "OK" }
}
