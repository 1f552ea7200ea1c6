import Kit

Screen {
    title: "Music Catalog"

    List {
        objectName: "Recordings"

        ListRow {
            objectName: "Recording"
            Ring { objectName: "Buzz" }
        }
    }
}
