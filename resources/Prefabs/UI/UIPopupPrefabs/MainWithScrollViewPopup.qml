import Kit

Popup {
    footer: ButtonRow {
        Button { objectName: "Confirm" }
        Button { objectName: "Cancel"; text: "Cancel"; quiet: true }
    }

    Well {
        objectName: "Details"
        visible: false

        DetailLine { objectName: "Detail" }
    }
    SectionHeader { objectName: "ListTitle"; topPadding: 0 }
    Rows {
        objectName: "Options"

        ListRow { objectName: "Option"; selectable: true }
    }
}
