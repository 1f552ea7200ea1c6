import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    Rows {
        objectName: "Options"
        columns: 4

        Tile {
            objectName: "Option"
            tint: selected ? Theme.wash : Theme.well

            Picture {
                objectName: "Tick"
                visible: parent.selected
                x: parent.width - width - 6
                y: 6
                size: 24
                icon: "mdi:check-circle"
                tint: Theme.link
            }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
