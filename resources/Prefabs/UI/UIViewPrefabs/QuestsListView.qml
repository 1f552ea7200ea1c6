import Kit

// The errands on offer, each row a title, its icon and what is asked; the header holds only the close and share
// buttons, with no heading of its own.
Screen {
    titled: false

    List {
        objectName: "Quests"

        ListRow { objectName: "Quest" }
    }
}
