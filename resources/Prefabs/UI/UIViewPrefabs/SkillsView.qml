import Kit

Screen {
    title: "Skills"

    Rows {
        objectName: "Cells"

        ListRow {
            Ring { objectName: "Level" }
        }
    }
}
