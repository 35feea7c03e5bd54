import QtQuick
import Engine

// A button with a caption, an icon or both. For a face of your own, put children in it and colour them with `ink`.
TouchArea {
    id: button

    property string tone: "green"
    property alias tint: gloss.tint
    property alias key: caption.key
    property alias text: caption.text
    property alias textSize: caption.size
    // Captions are in capitals, unless they are names.
    property bool capitals: true
    property alias icon: icon.source
    property alias iconSize: icon.size
    property alias radius: gloss.radius
    readonly property color ink: gloss.colors.ink
    default property alias content: gloss.content

    width: 480
    height: 130

    Gloss {
        id: gloss
        width: button.width
        height: button.height
        tone: button.interactable ? button.tone : "slate"
        sunk: button.pressed

        Row {
            anchors.centerIn: parent
            spacing: 14

            Icon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: source !== ""
                size: Math.min(72, button.height * 0.55)
                greyscale: !button.interactable
            }
            Figure {
                id: caption
                objectName: "caption"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.min(ruler.advanceWidth + 4, button.width - 36 - (icon.source !== "" ? icon.size + 14 : 0))
                height: button.height - 22
                centered: true
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                maximumLineCount: 2
                font.capitalization: button.capitals ? Font.AllUppercase : Font.MixedCase
                color: button.ink

                TextMetrics { id: ruler; font: caption.font; text: caption.text }
            }
        }
    }
}
