import QtQuick
import Kit

Item {
    id: page

    component Pack: Card {
        id: pack

        property string buttonName
        property alias picture: picture.source
        property alias currency: buy.icon

        width: (parent.width - Theme.gap) / 2
        height: 470

        Showcase { id: picture; y: 24; height: 220 }
        Figure { objectName: pack.buttonName + "_count"; y: 240; width: parent.width; centered: true; size: 60 }
        Button { id: buy; objectName: pack.buttonName; x: 36; y: 322; width: parent.width - 72; height: 124; tone: "gold" }
    }

    anchors.fill: parent

    Column {
        y: Math.max(0, (parent.height - height) / 2 - 20)
        width: parent.width
        spacing: 28

        Paragraph { key: "MEGATOKEN_DESC" }
        Grid {
            width: page.width
            columns: 2
            spacing: Theme.gap

            Pack { buttonName: "m_buy_1rc_using_pc_button"; picture: "art/icons/reality_crystal"; currency: "art/icons/power_crystal" }
            Pack { buttonName: "m_buy_10rc_using_pc_button"; picture: "art/rewards/reality_crystals"; currency: "art/icons/power_crystal" }
            Pack { buttonName: "m_buy_1rc_using_mc_button"; picture: "art/icons/reality_crystal"; currency: "art/icons/mind_crystal" }
            Pack { buttonName: "m_buy_10rc_using_mc_button"; picture: "art/rewards/reality_crystals"; currency: "art/icons/mind_crystal" }
        }
    }
}
