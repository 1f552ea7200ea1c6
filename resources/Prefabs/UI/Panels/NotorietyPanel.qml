import Kit

// The player's notoriety: the badge of the present `level`, from 0 to 8, and a lock for each one still ahead.
Card {
    id: panel

    property int level: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: title.height

        Label { id: title; objectName: "LevelTitle"; size: Theme.large; bold: true }
        Label { objectName: "XP"; anchors.right: parent.right; anchors.baseline: title.baseline; bold: true; muted: true }
    }
    Item {
        id: track

        readonly property var stops: [0, 0.15, 0.265, 0.385, 0.5, 0.615, 0.73, 0.85, 1]

        Layout.fillWidth: true
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        implicitHeight: bar.y + bar.height

        Repeater {
            model: track.stops.length

            Picture {
                x: track.stops[index] * track.width - width / 2
                y: badge.height - height
                size: 18
                icon: "mdi:lock"
                ink: Theme.mutedText
                visible: index > panel.level
            }
        }
        Picture { id: badge; objectName: "LevelIcon"; x: track.stops[panel.level] * track.width - width / 2 }
        Bar { id: bar; objectName: "Progress"; y: badge.height + Theme.gap; width: track.width; tint: Theme.bad }
    }
}
