import Kit

Dialog {
    hasIcon: true

    Rows {
        objectName: "Choices"
        ListRow { objectName: "Choice"; selectable: true }
    }
}
