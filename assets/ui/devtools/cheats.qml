import QtQuick
import Kit

// The developer's cheats: the code fills the list with copies of the four row templates.
Popup {
    titled: false
    closable: true
    windowWidth: 980
    spacing: 0

    ScrollView {
        objectName: "m_list"
        width: parent.width
        height: 1560
        spacing: 12

        Template {
            objectName: "m_button_item_template"

            Button { width: 884; height: 100; tone: "blue"; capitals: false; textSize: Theme.small }
        }
        Template {
            objectName: "m_text_item_template"

            Paragraph { width: 884; centered: false; color: Theme.gold; size: Theme.small }
        }
        Template {
            objectName: "m_tiny_text_item_template"

            Paragraph { width: 884; centered: false; size: Theme.tiny }
        }
        Template {
            objectName: "m_empty_space_item_template"

            Item { width: 884; height: 24 }
        }
    }
}
