import Kit

Screen {
    title: "Purchase PMC"

    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
