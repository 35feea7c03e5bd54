import QtQuick
import Engine
import Kit

ShopRow {
    StockButtons { width: parent.width }
}
