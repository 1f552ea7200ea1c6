import Kit

Screen {
    title: "Feed"

    List {
        objectName: "Posts"
        emptyText: "Nothing posted here yet."

        ListRow { objectName: "Post" }
    }
}
