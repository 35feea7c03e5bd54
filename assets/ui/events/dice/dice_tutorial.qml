import QtQuick
import Engine
import "../big"

// The dice tutorial's own overlay over the dice event's screen, built only for a player who has not finished it.
Item {
    objectName: "m_tutorial"
    anchors.fill: parent

    Rectangle { objectName: "m_tint"; anchors.fill: parent; color: "#6005151a"; visible: false }
    TouchArea { objectName: "m_filter"; anchors.fill: parent; blocker: true; visible: false }
    TutorialMessage { objectName: "m_message_0"; picture: "art/dice/tutorial_1" }
    TutorialMessage { objectName: "m_message_1"; picture: "art/dice/tutorial_2" }
    TutorialMessage { objectName: "m_message_2"; picture: "art/dice/tutorial_3" }
    TutorialMessage { objectName: "m_message_3"; picture: "art/dice/tutorial_4" }
    TutorialMessage { objectName: "m_message_4"; picture: "art/dice/tutorial_5" }
    TutorialMessage { objectName: "m_message_5"; picture: "art/dice/tutorial_6" }
    TutorialMessage { objectName: "m_message_6"; picture: "art/dice/tutorial_7" }
}
