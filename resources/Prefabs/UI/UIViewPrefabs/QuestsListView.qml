import Kit

Screen {
    title: "Quests"

    List {
        objectName: "Quests"
        emptyText: "No one in town needs a hand right now."

        ListRow { objectName: "Quest" }
    }
}
