import Kit

Screen {
    title: "Castings"

    RowLayout {
        objectName: "Tabs"
        spacing: Theme.gap

        Tab { objectName: "MovieTab"; text: "Movies"; icon: "emoji:🎬" }
        Tab { objectName: "TVTab"; text: "TV Shows"; icon: "emoji:📺" }
        Tab { objectName: "TheaterTab"; text: "Theater"; icon: "emoji:🎭" }
    }
    List {
        objectName: "MovieRoles"
        emptyText: "No movie is casting at the moment."

        ListRow {
            objectName: "Role"
            Ring { objectName: "Bar" }
        }
    }
    List {
        objectName: "TVRoles"
        emptyText: "No TV show is casting at the moment."

        ListRow {
            objectName: "Role"
            Ring { objectName: "Bar" }
        }
    }
}
