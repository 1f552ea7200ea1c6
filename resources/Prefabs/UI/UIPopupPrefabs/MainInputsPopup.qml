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
    FormRow { number: 4 }
    FormRow { number: 5 }
    RowLayout {
        objectName: "Cover"
        visible: false
        spacing: Theme.gap

        Picture { objectName: "CoverArt"; size: 72 }
        Button { objectName: "ChooseCover"; text: "Cover Art"; quiet: true; compact: true; Layout.fillWidth: true }
        IconButton { objectName: "RandomCover"; icon: "emoji:🎲" }
    }
    ListRow {
        objectName: "TravelVisa"
        visible: false
        text: "Travel Visa"
        selectable: true

        Badge { text: "Guaranteed"; tint: Theme.gold }
    }
    SharedPicture { objectName: "SharePicture" }
}
