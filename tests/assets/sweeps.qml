import QtQuick
import Engine

// A sheen carried by its sweep below one whose place and opacity are animated apart, as the business rows' was.
Item {
    width: 700
    height: 130

    Surface {
        id: parts

        objectName: "m_parts"
        width: 110
        height: 60
        radius: 19
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#00ffffff" }
            GradientStop { position: 1; color: "#30ffffff" }
        }
    }
    ParallelAnimation {
        running: true
        loops: Animation.Infinite

        NumberAnimation { target: parts; property: "x"; from: 0; to: 590; duration: 1100 }
        SequentialAnimation {
            NumberAnimation { target: parts; property: "opacity"; from: 0; to: 1; duration: 550; easing.type: Easing.OutSine }
            NumberAnimation { target: parts; property: "opacity"; from: 1; to: 0; duration: 550; easing.type: Easing.InSine }
        }
    }
    Sheen {
        id: swept

        objectName: "m_swept"
        y: 70
        width: 110
        height: 60
        span: 590
        radius: 19
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#00ffffff" }
            GradientStop { position: 1; color: "#30ffffff" }
        }
    }
    NumberAnimation {
        target: swept
        property: "sweep"
        from: 0
        to: 1
        duration: 1100
        running: true
        loops: Animation.Infinite
    }
}
