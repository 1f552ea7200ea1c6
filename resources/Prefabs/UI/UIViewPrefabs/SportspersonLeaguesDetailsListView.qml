import Kit

Screen {
    title: "League"

    List {
        objectName: "Teams"
        emptyText: "No teams play in this league."

        ListRow {
            objectName: "Team"
            Ring { objectName: "Power" }
        }
    }
}
