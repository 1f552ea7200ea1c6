import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    Well {
        objectName: "Details"
        visible: false

        DetailLine { objectName: "Detail" }
    }
    SectionHeader { objectName: "InputTitle"; topPadding: 0 }
    TextField { objectName: "Input"; placeholder: "Enter a name"; maxLength: 24 }
    SharedPicture { objectName: "SharePicture" }
}
