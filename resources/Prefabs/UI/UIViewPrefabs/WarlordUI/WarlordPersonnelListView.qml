import Kit

Screen {
    title: "Personnel"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    List {
        objectName: "Items"
        emptyText: "The company has no members yet."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
