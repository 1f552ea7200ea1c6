import Kit

Dialog {
    hasIcon: true

    TextField { objectName: "Input"; placeholder: "Enter an amount"; numeric: true; maxLength: 15 }
}
