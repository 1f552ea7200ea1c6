import Kit

Screen {
    title: "Strip"

    List { objectName: "Tabs"; horizontal: true; implicitHeight: Theme.touch; Tab {} }
    List { objectName: "Rows"; ListRow {} }
}
