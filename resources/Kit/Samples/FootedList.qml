import Kit

// A list above a footer: as the screen is taken apart the footer hides and the list grows into its place.
Screen {
    title: "Footed List"
    footer: Button { text: "Apply" }

    List {
        objectName: "Rows"

        ListRow { objectName: "Row"; icon: "emoji:💼" }
    }
}
