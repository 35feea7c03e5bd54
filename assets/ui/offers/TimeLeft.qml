import QtQuick
import Kit

Figure {
    objectName: "m_time_remain"
    visible: text !== ""
    width: parent.width
    centered: true
    size: Theme.body
    color: Theme.gold
}
