import QtQuick
import QtQuick.Layouts
import Kit

// A row of the people or pets list, under the heading of its group when it is the first of it. A living pet's row is
// `warm`: yellow.
ColumnLayout {
    id: entry

    property bool warm: false

    spacing: Theme.gap

    SectionHeader { objectName: "Heading" }
    ListRow {
        objectName: "Cell"
        round: true
        tint: muted ? Theme.well : entry.warm ? Theme.mix(Theme.surface, Theme.gold, Theme.dark ? 0.24 : 0.4) : Theme.surface
        // The caption over the line: "Death reason:" for the dead, "Type:" for a living pet.
        below: [
            Label { objectName: "Caption"; size: Theme.small; bold: true; muted: true },
            Label { objectName: "Note"; size: Theme.small; muted: true }
        ]

        Ring { objectName: "Closeness"; size: 52; Layout.fillWidth: false }
    }
}
