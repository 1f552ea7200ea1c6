import Kit

Popup {
    footer: Button { objectName: "Confirm" }

    Rows {
        objectName: "Options"

        ListRow { objectName: "Option"; selectable: true }
    }
}
