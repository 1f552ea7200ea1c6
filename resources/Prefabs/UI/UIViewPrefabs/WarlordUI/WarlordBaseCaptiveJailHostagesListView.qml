import Kit

Screen {
    title: "Captured Hostages"

    List {
        objectName: "Items"
        emptyText: "Nobody is held in the jail."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
