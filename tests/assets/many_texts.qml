import QtQuick
import Kit

// More texts than one frame has time to raster, all shown at once.
Grid {
    objectName: "m_texts"
    x: 20; y: 20
    columns: 4

    Repeater {
        model: 120

        Label { required property int index; width: 260; height: 30; size: 24; text: "Text " + index + " at rest" }
    }
}
