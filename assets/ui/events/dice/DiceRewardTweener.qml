import QtQuick
import Kit

// The stage of a burst of reward icons: it lies over the whole window and takes no taps. Icons spread inside
// "m_screen_area", start at a tile or at "m_center_icon", pass "m_transition_mid" (from the centre icon only) and
// end at "m_transition_target", which the window moves onto its counter.
Item {
    anchors.fill: parent

    Item { objectName: "m_screen_area"; anchors.fill: parent }
    Item { objectName: "m_center_icon"; x: parent.width / 2; y: parent.height * 0.46; width: 1; height: 1 }
    Item { objectName: "m_transition_mid"; x: parent.width * 0.78; y: parent.height * 0.3; width: 1; height: 1 }
    Item { objectName: "m_transition_target"; x: 120; y: 170; width: 96; height: 96 }
    Item { objectName: "m_pool"; visible: true; Template { objectName: "m_icon_template"; Icon { size: 110 } } }
    Item { objectName: "m_center_icon_spawn_parent" }
    Item { objectName: "m_spawn_parent" }
    // Last, so that icons on their way in pass over everything else.
    Item { objectName: "m_target_parent" }
}
