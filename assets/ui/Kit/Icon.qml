import QtQuick
import Engine

// A square picture.
Picture {
    property int size: 64

    width: size
    height: size
}
