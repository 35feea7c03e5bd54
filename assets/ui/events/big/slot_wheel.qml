import QtQuick
import Kit

Popup {
    // The event whose popup this is, "slot" or "dice"; the window sets it for its round.
    property string event: "slot"

    titleKey: "SLOT_WHEEL"
    windowWidth: 980
    maximumFade: 0.85

    Item {
        objectName: "m_wheel"
        width: parent.width
        height: 900

        Item {
            objectName: "m_wheel_scaler"
            anchors.centerIn: parent
            width: 820
            height: 820

            WheelFace { objectName: "m_blur_0"; anchors.centerIn: parent; opacity: 0 }
            WheelFace { objectName: "m_blur_1"; anchors.centerIn: parent; opacity: 0 }
            WheelFace { objectName: "m_blur_2"; anchors.centerIn: parent; opacity: 0 }
            WheelFace { objectName: "m_wheel_rotator"; anchors.centerIn: parent }
            Icon { anchors.centerIn: parent; size: 190; source: "art/slot/wheel_hub" }
        }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -10; size: 130; source: "art/slot/wheel_pointer" }
    }
    Item {
        width: parent.width
        height: 130

        Button { objectName: "m_run_btn"; anchors.horizontalCenter: parent.horizontalCenter; tone: "gold"; key: "SLOT_WHEEL_SPIN" }
        Spinner { objectName: "m_running_root"; anchors.centerIn: parent; visible: false }
    }
}
