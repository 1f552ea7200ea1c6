import Kit

Dialog {
    hasIcon: true

    Well {
        objectName: "Details"

        DetailLine { objectName: "Detail1"; label: "Job" }
        DetailLine { objectName: "Detail2"; label: "Gender" }
        DetailLine { objectName: "Detail3"; label: "Age" }
        DetailLine { objectName: "Detail4"; label: "Efficiency" }
        DetailLine { objectName: "Detail5"; label: "Salary" }
        Label { objectName: "Skills"; size: Theme.small }
    }
}
