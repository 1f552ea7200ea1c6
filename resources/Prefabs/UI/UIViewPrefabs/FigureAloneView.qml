import Kit

Backdrop {
    readonly property bool modal: true

    radius: 0

    Blocker {}
}
