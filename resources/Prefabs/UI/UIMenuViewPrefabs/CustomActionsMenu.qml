import QtQuick
import Kit

// The page of every favourites menu. Each control appears once it has a handler.
Screen {
    title: "Favourites"

    List {
        objectName: "Entries"

        ListRow {
            IconButton { objectName: "Heart"; visible: tappable; ink: Theme.readable(Theme.pink) }
            IconButton { objectName: "Delete"; visible: tappable; icon: "mdi:delete" }
        }
    }

    footer: Button { objectName: "Add"; visible: tappable; text: "Add"; icon: "mdi:plus" }
}
