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
        spacing: Theme.gap

        WarlordListRow {}
    }
}
