import Kit

Screen {
    title: "Charts"

    List {
        objectName: "Charts"
        emptyText: "None of your recordings is in the charts."

        ListRow { objectName: "Chart" }
    }
}
