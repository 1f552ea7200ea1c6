import Kit

Screen {
    title: "Rival PMCs"

    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
