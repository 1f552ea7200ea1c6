import Kit

Screen {
    Rows {
        objectName: "Vacancies"
        columns: 2

        Card {
            objectName: "Vacancy"
            padding: 12
            spacing: 4

            Portrait { objectName: "Icon"; size: 64; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "Title"; bold: true; centered: true }
            Label { objectName: "Salary"; size: Theme.small; muted: true; centered: true }
            Item { Layout.fillHeight: true }
            Button { objectName: "Apply"; text: "Apply"; compact: true; Layout.fillWidth: true }
        }
    }
}
