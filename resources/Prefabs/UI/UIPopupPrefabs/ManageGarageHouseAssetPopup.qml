import Kit

Popup {
    caption: "Garage"
    icon: "emoji:🅿️"
    footer: Button { objectName: "Ok"; text: "Ok" }

    // Stands where the designed row would when the garage lists no car.
    Label { objectName: "Empty"; text: "No car is parked here."; muted: true; centered: true }
    Rows {
        objectName: "Cars"

        ListRow {}
    }
}
