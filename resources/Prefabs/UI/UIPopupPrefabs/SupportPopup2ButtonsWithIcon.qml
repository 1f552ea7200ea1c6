import Kit

Dialog {
    hasIcon: true
}
