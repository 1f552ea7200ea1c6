import QtQuick
import Kit

// The stat rings of a popup, each with its change on a badge. On a short screen one or two rings stand smaller, with
// their words beside them, so that they stay in sight above the answers.
Rows {
    id: rings

    objectName: "Rings"
    visible: false
    spacing: 0
    readonly property bool cramped: Window.height < 700 && columns <= 2

    Item {
        id: cell

        property string change

        implicitHeight: ring.y + ring.implicitHeight

        Ring {
            id: ring
            objectName: "Ring"
            y: 4
            width: cell.width
            size: rings.cramped ? 48 : rings.columns > 2 ? 56 : 64
            beside: rings.cramped
        }
        // On the arc's upper right, or its upper left where the words stand on its right.
        Badge {
            x: ring.beside ? Math.max(0, ring.arcX - width + 18) : Math.min(cell.width - width, ring.arcX + ring.size - 18)
            visible: text !== ""
            text: cell.change
            tint: text.startsWith("+") ? Theme.good : text.startsWith("-") ? Theme.bad : Theme.line
        }
    }
}
