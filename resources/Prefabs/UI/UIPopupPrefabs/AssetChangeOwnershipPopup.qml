import Kit

Popup {
    caption: "Change Ownership"
    text: "Who should own it?"
    footer: Button { objectName: "Confirm"; text: "Change Ownership" }

    Rows {
        objectName: "People"

        ListRow { selectable: true }
    }
}
