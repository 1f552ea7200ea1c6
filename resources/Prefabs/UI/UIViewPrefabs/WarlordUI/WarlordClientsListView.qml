import Kit

Screen {
    title: "Clients"

    List {
        objectName: "Items"
        emptyText: "No client has hired the company yet."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
