import QtQuick

// A window of a few parts, to be hidden and shown again.
Rectangle {
    width: 400
    height: 400
    color: "#204080"

    Rectangle {
        objectName: "m_part"
        x: 100
        y: 100
        width: 200
        height: 200
        color: "#c03020"

        Rectangle {
            objectName: "m_inner"
            x: 50
            y: 50
            width: 100
            height: 100
            color: "#30c020"
        }
    }
}
