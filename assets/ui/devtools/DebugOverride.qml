import QtQuick

// A line of a debug popup: what to force, how many times, and the button that forces it.
Row {
    spacing: 16
}
