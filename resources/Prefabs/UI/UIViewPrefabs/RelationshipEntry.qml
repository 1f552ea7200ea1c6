import QtQuick
import QtQuick.Layouts
import Kit

// A row of the people or pets list, under the heading of its group when it is the first of it.
ColumnLayout {
    spacing: Theme.gap

    SectionHeader { objectName: "Heading" }
    ListRow {
        objectName: "Cell"
        round: true
        below: Label { objectName: "Note"; size: Theme.small; muted: true }

        Ring { objectName: "Closeness"; size: 52; Layout.fillWidth: false }
    }
}
