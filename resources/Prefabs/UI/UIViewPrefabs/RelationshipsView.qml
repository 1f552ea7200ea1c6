import Kit

Screen {
    component Entry: ColumnLayout {
        spacing: Theme.gap

        SectionHeader { objectName: "Heading" }
        ListRow {
            objectName: "Cell"
            round: true
            below: Label { objectName: "Note"; size: Theme.small; muted: true }

            Ring { objectName: "Closeness"; size: 52; Layout.fillWidth: false }
        }
    }

    RowLayout {
        objectName: "Tabs"
        spacing: Theme.gap

        Tab { objectName: "PeopleTab"; text: "People"; icon: "emoji:🧑" }
        Tab { objectName: "PetsTab"; text: "Pets"; icon: "emoji:🐾" }
    }
    List {
        objectName: "People"
        emptyText: "There is nobody here."

        Entry {}
    }
    List {
        objectName: "Pets"

        Entry {}
    }
}
