import Kit

Screen {
    title: "Quick Actions"

    SectionHeader { text: "Assigned" }
    Rows {
        objectName: "Assigned"

        ListRow {}
    }
    SectionHeader { text: "Unassigned" }
    Rows {
        objectName: "Unassigned"

        ListRow {}
    }
}
