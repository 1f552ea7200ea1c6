import Kit

Popup {
    id: popup
    footer: Button { objectName: "Confirm" }

    List {
        objectName: "Options"
        Layout.preferredHeight: Math.min(Math.max(96, count * 79 - Theme.gap), popup.height - 220, 520)

        ListRow {
            objectName: "Option"
            selectable: true

            Picture { objectName: "SecondIcon"; visible: false; size: 32 }
        }
    }
}
