import Kit

Screen {
    title: "Items"

    List {
        objectName: "Items"
        emptyText: "You don't own any items yet."

        ListRow {
            objectName: "Item"
            below: Label { objectName: "Category"; size: Theme.small; color: Theme.link; weight: Font.DemiBold }

            Ring { objectName: "Condition"; Layout.fillWidth: false; size: 52 }
        }
    }
}
