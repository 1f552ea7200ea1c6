import Kit

Dialog {
    buttons: 2
}
