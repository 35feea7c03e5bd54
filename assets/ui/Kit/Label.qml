import QtQuick
import Engine

// One line, which shrinks when it is given a width that it does not fit. Its text is that of `key`, or set by code.
TextItem {
    property int size: Theme.body
    property bool centered: false

    color: Theme.text
    linkColor: Theme.gold
    font.family: Theme.family
    font.weight: Font.DemiBold
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.tiny
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
