import QtQuick
import Kit

// A shade under white text, worked out from a colour written as text and from one held as a colour.
Item {
    readonly property color fromText: Theme.underWhite("#8c4bf0")
    readonly property color fromColour: Theme.underWhite(fromText)
}
