import Kit

Popup {
    spacing: Theme.gap
    footer: Button { objectName: "Confirm" }

    component FormRow: ColumnLayout {
        id: row

        property int number

        visible: title.text !== ""
        spacing: 4

        SectionHeader { id: title; objectName: "Title" + row.number; topPadding: 4 }
        TextField { objectName: "Input" + row.number; visible: false; maxLength: 24 }
        ListRow { objectName: "Picker" + row.number; visible: false; tint: Theme.well }
    }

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
