import QtQuick

// A moment inside a `Clip` that code can wait for.
PauseAnimation {
    property string name

    duration: 0
}
