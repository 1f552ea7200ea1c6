import Kit

Screen {
    title: "Facilities"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    List {
        objectName: "Items"
        emptyText: "No facility has been built at the base yet."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
