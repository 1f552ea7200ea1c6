import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    TextField { objectName: "Input"; placeholder: "Amount"; numeric: true; maxLength: 19 }
    SharedPicture { objectName: "SharePicture" }
}
