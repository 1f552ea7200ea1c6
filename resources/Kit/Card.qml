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

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding + slab.depth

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
