import Kit

Screen {
    title: "Contracts Delivered"

    List {
        objectName: "Items"
        emptyText: "Nothing has been delivered for this client yet."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
