import Kit

Dialog {
    buttons: 1
}
