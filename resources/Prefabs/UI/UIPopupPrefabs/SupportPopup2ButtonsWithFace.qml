import Kit

Dialog {
    hasIcon: true

    Well {
        objectName: "Details"

        DetailLine { objectName: "Detail1"; label: "Relation" }
        DetailLine { objectName: "Detail2"; label: "Gender" }
        DetailLine { objectName: "Detail3"; label: "Age" }
        DetailLine { objectName: "Detail4"; label: "Occupation" }
        DetailLine { objectName: "Detail5"; label: "Skills" }
        Label { objectName: "Skills"; size: Theme.small }
    }
}
