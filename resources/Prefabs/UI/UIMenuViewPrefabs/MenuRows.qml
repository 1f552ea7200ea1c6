import Kit

// Rows that lead somewhere, or show their switch.
Rows {
    ListRow {
        objectName: "Entry"

        Toggle { objectName: "Switch"; visible: false }
    }
}
