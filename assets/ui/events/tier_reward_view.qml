import QtQuick
import Kit

Popup {
    titleKey: "EVENT_TAB_PRIZES"
    closable: true

    TierRewards {}
}
