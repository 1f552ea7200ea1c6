import Kit

Screen {
    title: "Quests"

    List {
        objectName: "Quests"

        ListRow { objectName: "Quest" }
    }
}
