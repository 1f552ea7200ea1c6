import Kit

Screen {
    title: "Acting Portfolio"

    List {
        objectName: "Projects"
        emptyText: "You have not finished an acting project yet."

        ListRow {
            objectName: "Project"
            Ring { objectName: "Bar" }
        }
    }
}
