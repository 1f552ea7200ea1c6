import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    RowLayout {
        spacing: 12

        Label { objectName: "Currency"; Layout.fillWidth: false; size: Theme.title; bold: true; color: Theme.link }
        TextField { objectName: "Input"; placeholder: "Amount"; numeric: true; maxLength: 19 }
    }
}
