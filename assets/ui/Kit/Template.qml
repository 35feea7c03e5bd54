import QtQuick

// Holds one item that is not built until code calls `clone`.
Item {
    default property Component blueprint

    visible: false
}
