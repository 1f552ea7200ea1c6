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
        spacing: Theme.gap

        WarlordListRow {}
    }
}
