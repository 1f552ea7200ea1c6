import Kit

Popup {
    id: popup
    title: "Choose Present"
    footer: Button { objectName: "Confirm" }

    List {
        objectName: "Options"
        Layout.preferredHeight: Math.min(Math.max(96, count * 79 - Theme.gap), popup.height - 220, 520)

        ListRow { objectName: "Option"; selectable: true }
    }
}
