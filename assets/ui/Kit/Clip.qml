import QtQuick

// An animation that code plays by name; see engine/animator.h.
SequentialAnimation {
    property string name
    // Given to a clip that is a resource of its own.
    property Item target
}
