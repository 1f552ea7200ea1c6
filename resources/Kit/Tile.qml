import QtQuick
import QtQuick.Layouts

// A cell of a grid: an `icon` over a `text` and a `subtitle`. A `muted` one looks unavailable but still answers.
// Children lie over it, as a badge does.
Tappable {
    id: tile

    property alias icon: picture.icon
    property alias text: title.text
    property alias subtitle: second.text
    property bool muted: false
    property bool selected: false
    property color tint: selected ? Theme.wash : muted ? Theme.well : Theme.surface

    Layout.fillWidth: true
    implicitWidth: 104
    implicitHeight: lines.height + 24 + slab.depth

    Slab {
        id: slab
        face: tile.tint
        outline: tile.selected ? Theme.accent : "transparent"
        down: tile.down
    }
    Column {
        id: lines
        x: Theme.gap
        y: 12 + slab.sink
        width: tile.width - 2 * x
        spacing: 4

        Picture { id: picture; width: parent.width; size: 44; opacity: tile.muted ? 0.4 : 1 }
        Label { id: title; width: parent.width; visible: text !== ""; centered: true; muted: tile.muted; weight: Font.DemiBold }
        Label { id: second; width: parent.width; visible: text !== ""; centered: true; muted: true; size: Theme.small }
    }
}
