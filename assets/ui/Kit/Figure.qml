import QtQuick

// A number. Its digits all have the same width, so it does not jitter as it counts.
Heading {
    font.family: Theme.figures
}
