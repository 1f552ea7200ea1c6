import Kit

Screen {
    title: "League"

    List {
        objectName: "Teams"

        ListRow {
            objectName: "Team"
            Ring { objectName: "Power" }
        }
    }
}
