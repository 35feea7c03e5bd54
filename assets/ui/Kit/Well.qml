import QtQuick

// A sunken, dark area for values.
Rectangle {
    radius: Math.min(height / 2, 28)
    color: Theme.well
}
