import Kit

Screen {
    title: "Social Media"
    subtitle: "Your accounts, and the platforms to join"

    SectionHeader { objectName: "MineHeader" }
    Rows {
        objectName: "Mine"

        ListRow {
            lines: 2

            Badge { objectName: "Verified"; text: "✔ Verified" }
        }
    }

    SectionHeader { objectName: "AllHeader" }
    Rows {
        objectName: "All"

        ListRow {}
    }
}
