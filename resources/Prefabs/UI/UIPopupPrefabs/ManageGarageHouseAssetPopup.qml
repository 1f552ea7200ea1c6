import Kit

Popup {
    caption: "Garage"
    icon: "emoji:🅿️"
    footer: Button { objectName: "Ok"; text: "Ok" }

    Label { objectName: "Empty"; text: "No car is parked here."; muted: true; centered: true }
    Rows {
        objectName: "Cars"

        ListRow {}
    }
}
