import QtQuick
import QtQuick.Layouts
import Kit

// What is worn in one place, or a pale `emptyIcon`.
Tappable {
    id: slot

    property string icon
    property string emptyIcon
    property alias text: title.text

    Layout.fillHeight: true
    Layout.maximumHeight: 112
    implicitWidth: 84
    implicitHeight: Math.max(88, lines.height + 12)

    Slab { id: slab; down: slot.down }
    Column {
        id: lines
        x: 3
        y: Math.round((slot.height - slab.depth - height) / 2) + slab.sink
        width: slot.width - 2 * x
        spacing: 2

        Picture { width: parent.width; size: 32; icon: slot.icon || slot.emptyIcon; opacity: slot.icon ? 1 : 0.25 }
        Label { id: title; width: parent.width; size: Theme.small; centered: true; bold: slot.icon !== ""; muted: !bold }
    }
}
