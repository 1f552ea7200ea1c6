import QtQuick

// A dark veil over the whole screen with a window around each control that is `lifted` and around the screen's close
// button: those controls still answer, touches anywhere else are held back, and the player may always leave. Shown and hidden by the game, which also ticks `frame` while it is shown, so
// that the windows follow their controls as the screen scrolls or lays itself out.
Item {
    id: overlay

    property int frame: 0
    property var holes: []
    property var blocks: []

    anchors.fill: parent
    visible: false
    z: 1000

    function collect(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child === overlay || !child.visible)
                continue
            if (child.lifted === true || child.objectName === "Close")
                found.push(child.mapToItem(overlay, -6, -6, child.width + 12, child.height + 12))
            else
                collect(child, found)
        }
    }
    // The veil in bands across the screen, each cut where a hole crosses it.
    function cover(found) {
        const edges = [0, height]
        for (const hole of found)
            edges.push(Math.max(0, Math.min(height, hole.y)), Math.max(0, Math.min(height, hole.y + hole.height)))
        const ys = [...new Set(edges)].sort((a, b) => a - b)
        const pieces = []
        for (let band = 0; band + 1 < ys.length; ++band) {
            const top = ys[band], bottom = ys[band + 1]
            const gaps = found.filter(hole => hole.y < bottom && hole.y + hole.height > top)
                              .map(hole => [Math.max(0, hole.x), Math.min(width, hole.x + hole.width)])
                              .sort((a, b) => a[0] - b[0])
            let x = 0
            for (const gap of gaps) {
                if (gap[0] > x)
                    pieces.push(Qt.rect(x, top, gap[0] - x, bottom - top))
                x = Math.max(x, gap[1])
            }
            if (x < width)
                pieces.push(Qt.rect(x, top, width - x, bottom - top))
        }
        return pieces
    }
    function refresh() {
        const found = []
        collect(overlay.parent, found)
        const same = (a, b) => a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height
        if (found.length === holes.length && found.every((hole, i) => same(hole, holes[i])))
            return
        holes = found
        blocks = cover(found)
    }

    onVisibleChanged: if (visible) refresh()
    onFrameChanged: if (visible) refresh()
    onWidthChanged: blocks = cover(holes)
    onHeightChanged: blocks = cover(holes)

    // By count, so that a window moving with its control keeps the same pieces of veil and only reshapes them.
    Repeater {
        model: overlay.blocks.length

        Rectangle {
            required property int index
            readonly property rect piece: overlay.blocks[index] ?? Qt.rect(0, 0, 0, 0)

            x: piece.x
            y: piece.y
            width: piece.width
            height: piece.height
            color: Qt.rgba(0.06, 0.07, 0.16, 0.62)

            MouseArea {
                anchors.fill: parent
                onWheel: wheel => wheel.accepted = true
            }
        }
    }
}
