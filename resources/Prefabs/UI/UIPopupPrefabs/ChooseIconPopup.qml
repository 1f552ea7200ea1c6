import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    Rows {
        objectName: "Options"
        columns: 4

        Tile { objectName: "Option"; tint: selected ? Theme.wash : Theme.well }
    }
    SharedPicture { objectName: "SharePicture" }
}
