import QtQuick
import Engine

// A sunken, dark area for values.
Surface {
    radius: Math.min(height / 2, 28)
    color: Theme.well
}
