import QtQuick
import Kit

// The stat rings of a popup, each with its change on a badge. On a short screen, or below more than the popup's body
// holds, one or two rings stand smaller, with their words beside them, so that they stay in sight above the answers.
Rows {
    id: rings

    objectName: "Rings"
    visible: false
    spacing: 0
    readonly property bool cramped: columns <= 2 && (Window.height < 700 || outOfRoom)

    // The popup's body, whose height has a limit.
    readonly property Item area: {
        let item = parent
        while (item && item.limit === undefined)
            item = item.parent
        return item
    }
    // A line of the rings' words, for their height standing upright: the ring, its percentage and its caption.
    readonly property Item line: Label { size: Theme.small; bold: true; text: "0%" }
    readonly property real upright: 4 + 64 + 2 + 2 * line.implicitHeight
    // Whether upright rings would pass the bottom of the body, with a picture above them at the least height that it
    // gives up to. Read from the other rows alone, so that the rings' own height never feeds back into it.
    readonly property bool outOfRoom: {
        if (!area || !parent || !visible)
            return false
        let rest = area.padding + area.bottomPadding
        for (let at = 0; at < parent.children.length; ++at) {
            const row = parent.children[at]
            if (row === rings || !row.visible)
                continue
            const least = row.least !== undefined && !row.roomy ? Math.min(row.implicitHeight, row.least) : row.implicitHeight
            rest += least + parent.spacing
        }
        return rest + upright > area.limit
    }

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
