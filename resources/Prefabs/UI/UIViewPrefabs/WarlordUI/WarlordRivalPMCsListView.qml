import Kit

Screen {
    title: "Rival PMCs"

    List {
        objectName: "Items"
        emptyText: "No rival company is known."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
