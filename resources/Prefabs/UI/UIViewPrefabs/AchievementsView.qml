import Kit

Screen {
    title: "Achievements"

    List {
        objectName: "Cells"

        ColumnLayout {
            SectionHeader { objectName: "Heading" }
            ListRow {
                id: card

                property string hint

                objectName: "Achievement"
                chevron: false
                below: Label { text: card.hint; size: Theme.small; color: Theme.link }

                Badge { visible: !card.muted; text: "Achieved"; tint: Theme.good }
            }
        }
    }
}
