import Kit

Screen {
    title: "Music Awards"

    List {
        objectName: "Awards"

        ListRow {
            objectName: "Award"
            Ring { objectName: "Buzz" }
        }
    }
}
