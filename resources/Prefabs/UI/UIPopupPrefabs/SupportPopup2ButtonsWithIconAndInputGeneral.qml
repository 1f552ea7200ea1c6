import Kit

Dialog {
    hasIcon: true

    TextField { objectName: "Input"; placeholder: "Type here" }
}
