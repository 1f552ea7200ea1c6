import Kit

Screen {
    title: "Music Awards"

    List {
        objectName: "Awards"
        emptyText: "You don't have any awards yet."

        ListRow {
            objectName: "Award"
            Ring { objectName: "Buzz" }
        }
    }
}
