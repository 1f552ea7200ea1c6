import Kit

Sheet {
    title: "Inventory"

    List { objectName: "Headers"; horizontal: true; implicitHeight: Theme.touch; Tab {} }
    Rows { objectName: "Items"; ListRow { tint: Theme.well; chevron: false } }
}
