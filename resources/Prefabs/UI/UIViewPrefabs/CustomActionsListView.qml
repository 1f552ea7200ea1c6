import Kit

Screen {
    title: "Quick Actions"

    SectionHeader { text: "Assigned" }
    Rows {
        objectName: "Assigned"

        ListRow {
            id: slot

            property int number

            Badge { text: slot.number; tint: Theme.accent }
        }
    }
    SectionHeader { text: "Unassigned" }
    Rows {
        objectName: "Unassigned"

        ListRow {
            Picture { size: 24; icon: "mdi:plus-circle"; tint: Theme.link }
        }
    }
}
