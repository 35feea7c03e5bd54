import QtQuick
import Kit

Popup {
    component Equivalent: Card {
        property real atoms
        property alias key: name.key

        width: parent.width
        height: 170
        tint: Theme.surface

        Heading { id: name; x: 28; y: 20; width: parent.width - 56; size: Theme.body }
        Bar {
            objectName: "m_progress"
            x: 28
            y: 82
            width: parent.width - 56

            Figure { objectName: "m_atoms"; anchors.centerIn: parent; size: Theme.small }
        }
    }

    titleKey: "EQUIVALENTS_TITLE"
    closable: true

    ScrollView {
        objectName: "m_list"
        width: parent.width
        height: 950

        Equivalent { atoms: 1e11; key: "EQUIVALENT_STARS" }
        Equivalent { atoms: 7.5e18; key: "EQUIVALENT_SAND" }
        Equivalent { atoms: 7e27; key: "EQUIVALENT_BODY" }
        Equivalent { atoms: 1.3e50; key: "EQUIVALENT_EARTH" }
        Equivalent { atoms: 1e80; key: "EQUIVALENT_UNIVERSE" }
    }
}
