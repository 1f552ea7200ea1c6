import Kit

Dialog {
    buttons: 3
    hasIcon: true
    hasClose: true
}
