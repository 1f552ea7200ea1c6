import Kit

Dialog {
    hasIcon: true
    hasClose: true

    Rows {
        objectName: "Choices"
        ListRow { objectName: "Choice"; selectable: true }
    }
}
