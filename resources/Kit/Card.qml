import QtQuick
import QtQuick.Layouts

// A raised panel that stacks its children. It can be tapped as a whole.
Tappable {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.margin
    property bool selected: false
    property color tint: selected ? Theme.wash : Theme.surface
    // A card stands at least this tall, and taller when what it holds needs it.
    property real minimumHeight: 0

    Layout.fillWidth: true
    implicitHeight: Math.max(minimumHeight, column.implicitHeight + 2 * padding + slab.depth)

    Slab {
        id: slab
        face: card.tint
        outline: card.selected ? Theme.accent : "transparent"
        down: card.down
    }
    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding + slab.sink
        width: card.width - 2 * card.padding
        spacing: Theme.gap
    }
}
