import Kit

Popup {
    spacing: Theme.gap
    footer: Button { objectName: "Confirm" }

    Well {
        objectName: "Details"
        visible: false

        DetailLine { objectName: "Detail" }
    }
    FormRow { number: 1 }
    FormRow { number: 2 }
    FormRow { number: 3 }
    ListRow {
        objectName: "TravelVisa"
        visible: false
        text: "Travel Visa"
        selectable: true

        Badge { text: "Guaranteed"; tint: Theme.gold }
    }
}
