import QtQuick
import Kit

Row {
    id: row

    readonly property real each: (parent.width - 2 * spacing) / 3

    spacing: Theme.gap

    Indicator { objectName: "m_gold_indicator"; width: row.each; icon: "art/icons/mind_crystal" }
    Indicator { objectName: "m_cryptocoin_indicator"; width: row.each; icon: "art/icons/power_crystal" }
    Indicator { objectName: "m_megatoken_indicator"; width: row.each; icon: "art/icons/reality_crystal" }
}
