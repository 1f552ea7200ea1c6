import QtQuick
import Kit

Screen {
    title: "Events"
    subtitle: "Pick a place in the city"

    List {
        objectName: "Places"

        ListRow {
            icon: "emoji:🏙️"
        }
    }
}
