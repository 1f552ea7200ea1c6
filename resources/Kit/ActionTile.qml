import QtQuick
import QtQuick.Layouts

// One thing to do, in a grid of two columns: an `icon` on a disc whose colour follows its `place`, over a `text`
// and a `subtitle`. A `muted` one is greyed but still answers. A `marker` is a word in its corner.
Tappable {
    id: tile

    property alias icon: picture.icon
    property alias text: title.text
    property alias subtitle: second.text
    property string marker
    property bool muted: false
    property int place: 0

    Layout.fillWidth: true
    implicitHeight: lines.height + 20 + slab.depth

    Slab {
        id: slab
        face: tile.muted ? Theme.mix(Theme.page, Theme.surface, 0.45) : Theme.surface
        down: tile.down
    }
    Column {
        id: lines
        x: Theme.gap
        y: (picture.icon ? 10 : Math.round((tile.height - slab.depth - height) / 2)) + slab.sink
        width: tile.width - 2 * x
        spacing: 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: picture.icon !== ""
            width: 52
            height: width
            radius: 18
            color: Qt.hsla((0.08 + tile.place * 0.29) % 1, tile.muted ? 0 : 0.85, 0.6, 0.2)

            Picture { id: picture; anchors.centerIn: parent; size: 34; opacity: tile.muted ? 0.4 : 1 }
        }
        Label { id: title; width: parent.width; topPadding: 2; centered: true; muted: tile.muted; weight: Font.DemiBold }
        Label { id: second; width: parent.width; visible: text !== ""; centered: true; muted: true; size: Theme.small }
    }
    // The marker stays on a muted tile: the grey says the tap will be refused, the marker still says where it leads.
    Badge {
        x: tile.width - width - Theme.gap
        y: Theme.gap + slab.sink
        visible: tile.marker !== ""
        text: tile.marker
        tint: tile.muted ? Theme.mutedText : Theme.accent
    }
}
