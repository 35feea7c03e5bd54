import QtQuick

ShopRow {
    StockButtons { width: parent.width }
}
