import Kit

Dialog {
    hasIcon: true
    hasClose: true
}
