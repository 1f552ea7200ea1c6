import Kit

Screen {
    title: "Contracts Delivered"

    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
