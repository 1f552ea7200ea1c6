import Kit

Screen {
    title: "Skills"

    Rows {
        objectName: "Cells"

        ListRow {
            Badge { objectName: "LevelImage" }
            Ring { objectName: "Level" }
        }
    }
}
