import Kit

Screen {
    Rows {
        objectName: "Vacancies"
        columns: 2

        // The cards of a row are equally tall, and their buttons line up at the foot.
        Item {
            objectName: "Vacancy"
            implicitHeight: card.implicitHeight

            Card {
                id: card
                anchors.fill: parent
                padding: 12
                spacing: 4

                Portrait { objectName: "Icon"; size: 64; Layout.alignment: Qt.AlignHCenter }
                Label { objectName: "Title"; bold: true; centered: true }
                Label { objectName: "Salary"; size: Theme.small; muted: true; centered: true }
                Item { implicitHeight: apply.height + 4 }
            }
            Button {
                id: apply
                objectName: "Apply"
                x: card.padding
                y: card.height - height - card.padding - 2
                width: card.width - 2 * x
                text: "Apply"
                compact: true
            }
        }
    }
}
