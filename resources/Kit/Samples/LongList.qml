import Kit

Screen {
    title: "Long List"

    Label { text: "Only the rows in sight exist."; muted: true }
    List {
        objectName: "Rows"
        emptyText: "Nothing here yet."

        ListRow { objectName: "Row"; icon: "emoji:💼" }
    }
}
