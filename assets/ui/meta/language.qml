import QtQuick
import Kit

Popup {
    titleKey: "LANGUAGE_TITLE"
    closable: true

    Showcase { height: 200; source: "art/icons/language"; shining: false }
    Grid {
        columns: 2
        spacing: Theme.gap

        Template {
            objectName: "m_language_button_template"

            Button {
                property bool current: false

                width: 392
                capitals: false
                tone: current ? "violet" : "blue"
                icon: current ? "art/icons/check" : ""
                iconSize: 52
            }
        }
    }
}
