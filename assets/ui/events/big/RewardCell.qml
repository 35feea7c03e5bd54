import QtQuick
import Kit

// One reward: its picture and amount. A boosted amount shows beside the plain one, which is struck out.
Item {
    id: cell

    property bool boosted: false
    property int iconSize: 88

    width: Math.max(iconSize + 16, amounts.width)
    height: iconSize + 48

    Icon { objectName: "m_icon"; anchors.horizontalCenter: parent.horizontalCenter; size: cell.iconSize }
    Row {
        id: amounts
        anchors.horizontalCenter: parent.horizontalCenter
        y: cell.iconSize - 6
        // Struck out, the plain amount stands clear of the boosted one, not to be read as one number with it.
        spacing: cell.boosted ? 16 : 8

        Item {
            width: plain.width
            height: 52

            Figure {
                id: plain
                objectName: "m_value"
                width: Math.min(implicitWidth, 150)
                height: parent.height
                size: cell.boosted ? 28 : 38
                color: cell.boosted ? Theme.softText : Theme.text
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.tiny
            }
            Rectangle {
                objectName: "m_old_value_strike_line"
                visible: false
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width + 6
                x: -3
                height: 5
                radius: 2
                rotation: -12
                color: Theme.red
            }
        }
        Figure {
            objectName: "m_new_value"
            visible: false
            width: Math.min(implicitWidth, 150)
            height: 52
            size: 40
            color: Theme.green
        }
        Figure {
            objectName: "m_multiplier_value"
            visible: false
            width: Math.min(implicitWidth, 150)
            height: 52
            size: 38
            color: Theme.gold
        }
    }
}
