import QtQuick
import Kit

// The player's notoriety: the badge and title of the present level, carried to the level's marker along the bar, and
// a lock at each level's place that the view hides up to the present one.
Card {
    id: panel

    Item {
        Layout.fillWidth: true
        implicitHeight: xp.height

        Label { id: xp; objectName: "XP"; anchors.right: parent.right; bold: true; muted: true }
    }
    Item {
        id: track

        readonly property var stops: [0, 0.15, 0.265, 0.385, 0.5, 0.615, 0.73, 0.85, 1]

        Layout.fillWidth: true
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        implicitHeight: bar.y + bar.height + Theme.gap + 18

        Repeater {
            id: markers

            model: track.stops.length

            Item { objectName: "LevelPos" + index; x: track.stops[index] * track.width; y: holder.height }
        }
        Repeater {
            model: track.stops.length

            Picture {
                objectName: "LevelPlaceholder" + index
                x: track.stops[index] * track.width - width / 2
                y: bar.y + bar.height + Theme.gap
                size: 18
                icon: "mdi:lock"
                ink: Theme.mutedText
            }
        }
        Column {
            id: holder

            // The marker the view has moved the badge to, by name.
            property string marker: "LevelPos0"
            readonly property Item markerItem: {
                for (let i = 0; i < markers.count; ++i) {
                    const each = markers.itemAt(i);
                    if (each && each.objectName === marker)
                        return each;
                }
                return null;
            }

            objectName: "IconAndTitleHolder"
            x: markerItem ? Math.max(0, Math.min(track.width - width, markerItem.x - width / 2)) : 0
            spacing: 2

            Picture { objectName: "LevelIcon"; anchors.horizontalCenter: parent.horizontalCenter }
            Label { objectName: "LevelTitle"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.large; bold: true }
        }
        Bar { id: bar; objectName: "Progress"; y: holder.height + Theme.gap; width: track.width; tint: Theme.bad }
    }
}
