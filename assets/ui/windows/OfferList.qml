import QtQuick
import Kit

// The page of a tab. Its own children come before the rows that code adds.
ScrollView {
    id: list

    property string buttonKey: "BUY"
    property alias emptyKey: empty.key

    visible: false
    y: Theme.touch + Theme.gap
    width: parent.width
    height: parent.height - y

    // The linter does not follow the template's ids into a delegate or a Template's item, where QML finds them.
    Template { objectName: "m_row_template"; OfferRow { buttonKey: list.buttonKey } } // qmllint disable unqualified
    Column {
        objectName: "m_empty"
        visible: false
        width: list.width
        topPadding: 120

        Showcase { height: 340; source: "art/icons/check"; glow: Theme.green }
        Paragraph { id: empty; size: 40; topPadding: 40 }
    }
}
