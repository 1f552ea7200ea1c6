import Kit

Screen {
    title: "Charts"

    List {
        objectName: "Charts"

        ListRow { objectName: "Chart" }
    }
}
