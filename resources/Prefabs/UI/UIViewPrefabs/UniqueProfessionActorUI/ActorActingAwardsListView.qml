import Kit

Screen {
    title: "Awards"

    List {
        objectName: "Awards"

        ListRow {
            objectName: "Award"
            Ring { objectName: "Bar" }
        }
    }
}
