import QtQuick
import Kit

// A button beside Live for an action that the player picked, on the shelf of that colour.
Tappable {
    id: quick

    property alias icon: picture.icon
    property alias text: caption.text
    property color shelfColor: Theme.main

    height: Math.max(Theme.touch, caption.height + 9)
    // An unusable quick button is fainter than other dimmed controls: its shelf, icon and label at 100 of 255.
    opacity: dimmed ? 100 / 255 : 1

    Slab { id: slab; color: Theme.darker(quick.shelfColor); down: quick.down; radius: 14 }
    Picture { id: picture; visible: quick.text.length <= 16; x: 8; y: (quick.height - height - 3) / 2 + slab.sink; size: 24 }
    Label {
        id: caption
        x: picture.visible ? 37 : 8
        y: (quick.height - height - 3) / 2 + slab.sink
        width: quick.width - x - 4
        size: Theme.small
        bold: true
    }
}
