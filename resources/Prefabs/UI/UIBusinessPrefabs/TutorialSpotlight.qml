import QtQuick
import Kit

// The tour's dark overlay with a hole over the control it points at: the control stays lit and takes the finger,
// everything else is dimmed and blocked but the close button of its screen (the free rectangle), so that the tour never
// holds the player on a screen. The hand points up at the control from just below.
Item {
    id: spot

    property real holeX: 0
    property real holeY: 0
    property real holeWidth: 0
    property real holeHeight: 0
    property real freeX: 0
    property real freeY: 0
    property real freeWidth: 0
    property real freeHeight: 0
    property bool dark: true
    readonly property real pad: 6
    readonly property real holeRadius: 16

    anchors.fill: parent

    // The dimmed pieces: the window in bands at the edges of the two clear rectangles, and in each band what lies
    // beside them.
    function scrimPieces() {
        const clear = [[holeX - pad, holeY - pad, holeWidth + 2 * pad, holeHeight + 2 * pad]]
        if (freeWidth > 0 && freeHeight > 0)
            clear.push([freeX - pad, freeY - pad, freeWidth + 2 * pad, freeHeight + 2 * pad])
        const edges = [0, height]
        for (const r of clear)
            edges.push(Math.min(Math.max(r[1], 0), height), Math.min(Math.max(r[1] + r[3], 0), height))
        edges.sort((a, b) => a - b)
        const pieces = []
        for (let i = 0; i + 1 < edges.length; ++i) {
            const top = edges[i], bottom = edges[i + 1]
            if (bottom <= top)
                continue
            const across = clear.filter(r => r[1] < bottom && r[1] + r[3] > top).map(r => [r[0], r[0] + r[2]])
            across.sort((a, b) => a[0] - b[0])
            let left = 0
            for (const span of across) {
                if (span[0] > left)
                    pieces.push([left, top, span[0] - left, bottom - top])
                left = Math.max(left, span[1])
            }
            if (left < width)
                pieces.push([left, top, width - left, bottom - top])
        }
        return pieces
    }

    Repeater {
        model: spot.scrimPieces()

        Rectangle {
            required property var modelData
            visible: spot.dark
            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: modelData[3]
            color: Theme.scrim

            MouseArea { anchors.fill: parent }
        }
    }

    // The pieces leave square holes; these fill their corners, so that the lit control shows through a hole as round
    // as its frame and the close button through a round one. Each is a border wider than the corner, cut to its hole.
    Repeater {
        model: [[spot.holeX, spot.holeY, spot.holeWidth, spot.holeHeight, spot.holeRadius],
                [spot.freeX, spot.freeY, spot.freeWidth, spot.freeHeight,
                 Math.min(spot.freeWidth, spot.freeHeight) / 2 + spot.pad]]

        Item {
            required property var modelData
            readonly property real corner: Math.min(modelData[4], width / 2, height / 2)
            visible: spot.dark && modelData[2] > 0 && modelData[3] > 0
            x: modelData[0] - spot.pad
            y: modelData[1] - spot.pad
            width: modelData[2] + 2 * spot.pad
            height: modelData[3] + 2 * spot.pad
            clip: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: -parent.corner
                radius: 2 * parent.corner
                color: "transparent"
                border.width: parent.corner
                border.color: Theme.scrim
            }
        }
    }

    Rectangle {
        x: spot.holeX - spot.pad
        y: spot.holeY - spot.pad
        width: spot.holeWidth + 2 * spot.pad
        height: spot.holeHeight + 2 * spot.pad
        radius: spot.holeRadius
        color: "transparent"
        border.color: Theme.warning
        border.width: 3
    }

    Picture {
        objectName: "TutorialPointerHand"
        icon: "emoji:👆"
        size: 44
        x: spot.holeX + spot.holeWidth / 2 - size / 2
        y: Math.min(spot.holeY + spot.holeHeight + spot.pad + 4, spot.height - size)
    }
}
