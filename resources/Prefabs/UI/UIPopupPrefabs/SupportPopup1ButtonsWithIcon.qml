import Kit

Dialog {
    buttons: 1
    hasIcon: true
}
