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
                property bool achieved: false

                objectName: "Achievement"
                chevron: false
                tint: achieved ? Theme.surface : Theme.well
                below: Label { text: card.hint; size: Theme.small; color: Theme.link }

                Badge { visible: card.achieved; text: "Achieved"; tint: Theme.good }
            }
        }
    }
}
