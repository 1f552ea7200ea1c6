import QtQuick
import Kit

// The stat rings of a popup, each with its change on a badge.
Rows {
    id: rings

    objectName: "Rings"
    visible: false
    spacing: 0

    Item {
        id: cell

        property string change

        implicitHeight: ring.y + ring.implicitHeight

        Ring {
            id: ring
            objectName: "Ring"
            y: 4
            width: cell.width
            size: rings.columns > 2 ? 56 : 64
        }
        Badge {
            x: Math.min(cell.width - width, (cell.width + ring.size) / 2 - 18)
            visible: text !== ""
            text: cell.change
            tint: text.startsWith("+") ? Theme.good : text.startsWith("-") ? Theme.bad : Theme.line
        }
    }
}
