import QtQuick
import Kit

// The picture at the top of an offer. Code fades its rays in and out.
Item {
    id: hero
    property alias source: picture.source

    width: parent.width
    height: 300

    Rays { objectName: "m_rays_effect_root"; anchors.centerIn: parent; size: hero.height * 1.4 }
    Icon { id: picture; anchors.centerIn: parent; size: hero.height }
}
