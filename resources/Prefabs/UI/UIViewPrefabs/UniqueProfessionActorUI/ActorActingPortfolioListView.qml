import Kit

Screen {
    title: "Acting Portfolio"

    List {
        objectName: "Projects"

        ListRow {
            objectName: "Project"
            Ring { objectName: "Bar" }
        }
    }
}
