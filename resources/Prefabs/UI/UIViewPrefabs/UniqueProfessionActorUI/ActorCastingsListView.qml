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

        ListRow {
            objectName: "Role"
            Ring { objectName: "Bar" }
        }
    }
    List {
        objectName: "TVRoles"

        ListRow {
            objectName: "Role"
            Ring { objectName: "Bar" }
        }
    }
    List {
        objectName: "TheaterRoles"

        ListRow {
            objectName: "Role"
            Ring { objectName: "Bar" }
        }
    }
}
