import Kit

Screen {
    title: "Current Lives"

    Rows {
        objectName: "Lives"

        // The life that is being played is the selected one.
        Card {
            id: life
            objectName: "Life"

            RowLayout {
                spacing: 12

                Portrait { objectName: "Flag"; size: 48; tint: Theme.well }
                ColumnLayout {
                    spacing: 2

                    Label { objectName: "FullName"; size: Theme.large; bold: true }
                    Label { objectName: "Occupation"; size: Theme.small; muted: true }
                }
                Badge { visible: life.selected; text: "Current"; tint: Theme.good }
                IconButton { objectName: "Delete"; visible: !life.selected; icon: "mdi:delete"; ink: Theme.bad; tint: Theme.well }
            }
            DetailLine { objectName: "Age"; label: "Age" }
            DetailLine { objectName: "NetWorth"; label: "Net Worth" }
            DetailLine { objectName: "Place"; label: "Lives in" }
        }
    }
}
