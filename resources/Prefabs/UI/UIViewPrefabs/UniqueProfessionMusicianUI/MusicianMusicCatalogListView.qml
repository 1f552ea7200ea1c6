import Kit

Screen {
    title: "Music Catalog"

    List {
        objectName: "Recordings"
        emptyText: "You don't have any released recordings yet."

        ListRow {
            objectName: "Recording"
            Ring { objectName: "Buzz" }
        }
    }
}
