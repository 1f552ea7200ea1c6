import QtQuick
import Kit

// A button beside Live for an action that the player picked: dark blue under a white label and icon, whatever the theme.
Tappable {
    id: quick

    property alias icon: picture.icon
    property alias text: caption.text
    readonly property color face: Qt.rgba(42 / 255, 83 / 255, 145 / 255, 1)
    // The shut look, which the panel paints apart from whether the button takes taps.
    property bool shut: false

    height: Math.max(Theme.touch, caption.height + 9)
    // An unusable quick button is fainter than other dimmed controls: its shelf, icon and label at 100 of 255.
    opacity: dimmed || shut ? 100 / 255 : 1

    Slab { id: slab; face: quick.face; color: Theme.darker(quick.face); down: quick.down; radius: 14 }
    // The icon stays beside any label; a long one, such as an action with a name after it, wraps and the button grows.
    Picture { id: picture; objectName: "Icon"; x: 8; y: (quick.height - height - 3) / 2 + slab.sink; size: 24; ink: Theme.white }
    Label {
        id: caption
        x: 37
        y: (quick.height - height - 3) / 2 + slab.sink
        width: quick.width - x - 4
        size: Theme.small
        bold: true
        color: Theme.white
    }
}
