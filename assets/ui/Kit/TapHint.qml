import QtQuick

// Tells that a tap anywhere goes on.
Paragraph {
    key: "TAP_TO_CONTINUE"
    size: Theme.small
    color: Theme.violet
}
