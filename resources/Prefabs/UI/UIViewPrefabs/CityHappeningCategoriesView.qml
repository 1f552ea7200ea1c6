import QtQuick
import Kit

Screen {
    title: "Events"
    subtitle: "Pick a place in the city"

    List {
        objectName: "Places"
        emptyText: "Nothing is going on in the city."

        ListRow {
            icon: "emoji:🏙️"
        }
    }
}
