import QtQuick
import QtQuick.Layouts
import Kit

// Narrower than a Tab, so that five fit side by side.
Tappable {
    id: chip

    property alias text: label.text
    property bool selected: false
    property color swatch: "transparent"

    implicitHeight: Math.max(Theme.touch, lines.height + 16)

    Slab { id: slab; face: chip.selected ? Theme.accent : Theme.surface; radius: 12; down: chip.down }
    Column {
        id: lines
        x: 2
        y: Math.round((chip.height - slab.depth - height) / 2) + slab.sink
        width: chip.width - 2 * x

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: chip.swatch.a > 0
            width: 22
            height: 22
            radius: 11
            color: chip.swatch
            border { width: 2; color: Theme.line }
        }
        Label {
            id: label
            width: parent.width
            size: Theme.small
            weight: Font.DemiBold
            color: chip.selected ? Theme.textOn(Theme.accent) : Theme.text
            centered: true
        }
    }
}
