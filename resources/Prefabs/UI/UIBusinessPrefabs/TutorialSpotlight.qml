import QtQuick
import Kit

// The tour's dark overlay with a hole over the control it points at: the control stays lit and takes the finger,
// everything else is dimmed and blocked. The hand points up at it from just below.
Item {
    id: spot

    property real holeX: 0
    property real holeY: 0
    property real holeWidth: 0
    property real holeHeight: 0
    property bool dark: true
    readonly property real pad: 6

    anchors.fill: parent

    Repeater {
        model: [
            [0, 0, spot.width, Math.max(0, spot.holeY - spot.pad)],
            [0, spot.holeY + spot.holeHeight + spot.pad, spot.width, Math.max(0, spot.height - spot.holeY - spot.holeHeight - spot.pad)],
            [0, spot.holeY - spot.pad, Math.max(0, spot.holeX - spot.pad), spot.holeHeight + 2 * spot.pad],
            [spot.holeX + spot.holeWidth + spot.pad, spot.holeY - spot.pad, Math.max(0, spot.width - spot.holeX - spot.holeWidth - spot.pad), spot.holeHeight + 2 * spot.pad]
        ]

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

    Rectangle {
        x: spot.holeX - spot.pad
        y: spot.holeY - spot.pad
        width: spot.holeWidth + 2 * spot.pad
        height: spot.holeHeight + 2 * spot.pad
        radius: 16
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
