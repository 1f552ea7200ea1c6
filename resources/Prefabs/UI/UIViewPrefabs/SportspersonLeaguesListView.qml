import Kit

Screen {
    title: "Leagues"

    Rows {
        objectName: "Leagues"

        ListRow { objectName: "League" }
    }
}
