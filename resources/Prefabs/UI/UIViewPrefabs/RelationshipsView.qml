import Kit

Screen {
    RowLayout {
        objectName: "Tabs"
        spacing: Theme.gap

        Tab { objectName: "PeopleTab"; text: "People"; icon: "emoji:🧑" }
        Tab { objectName: "PetsTab"; text: "Pets"; icon: "emoji:🐾" }
    }
    List {
        objectName: "People"

        RelationshipEntry {}
    }
    List {
        objectName: "Pets"

        RelationshipEntry { warm: true }
    }
}
