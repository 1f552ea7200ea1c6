import Kit

Screen {
    title: "Weapons & Equipment"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    List {
        objectName: "Items"
        emptyText: "The company owns no equipment yet."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
