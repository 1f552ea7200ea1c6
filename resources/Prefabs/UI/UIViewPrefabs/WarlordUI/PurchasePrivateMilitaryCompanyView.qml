import Kit

Screen {
    title: "Purchase PMC"

    List {
        objectName: "Items"
        emptyText: "No company is for sale."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
