import Kit

Screen {
    title: "Awards"

    List {
        objectName: "Awards"
        emptyText: "You have not won an acting award yet."

        ListRow {
            objectName: "Award"
            Ring { objectName: "Bar" }
        }
    }
}
