import Kit

Screen {
    title: "Captured Hostages"

    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
