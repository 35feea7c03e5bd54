import QtQuick
import Kit

// The lines logged for developers in this run, oldest first.
Popup {
    titleKey: "MENU_LOG"
    closable: true
    windowWidth: 980

    ScrollView {
        width: parent.width
        height: 1400
        spacing: 6

        Template {
            objectName: "m_item"

            Paragraph { width: 884; centered: false; size: Theme.tiny }
        }
    }
}
