import Kit

Screen {
    title: "Clients"

    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
