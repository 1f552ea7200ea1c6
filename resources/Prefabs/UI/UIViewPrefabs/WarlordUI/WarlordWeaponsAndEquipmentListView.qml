import Kit

Screen {
    title: "Weapons & Equipment"

    // The company's actions stand below the list, where they stay in sight however long it grows.
    footer: Rows {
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
