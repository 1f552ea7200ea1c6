import Kit

Screen {
    title: "Feed"

    List {
        objectName: "Posts"

        ListRow { objectName: "Post" }
    }
}
