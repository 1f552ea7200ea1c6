import Kit

// Headings and cards in one list, as a screen of grouped rows has them.
Screen {
    title: "Sections"

    List {
        objectName: "Rows"

        ColumnLayout {
            SectionHeader { objectName: "Heading" }
            ListRow {
                id: card

                property string hint

                objectName: "Card"
                chevron: false
                below: Label { text: card.hint; size: Theme.small; color: Theme.link }
            }
        }
    }
}
