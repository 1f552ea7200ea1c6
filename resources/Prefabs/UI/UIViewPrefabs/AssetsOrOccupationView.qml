import Kit

Screen {
    Rows {
        objectName: "Sections"

        ColumnLayout {
            spacing: Theme.gap

            SectionHeader { objectName: "Header" }
            Rows {
                objectName: "Cells"

                Card {
                    id: card

                    property string text
                    property string message
                    property string badge

                    padding: 10

                    RowLayout {
                        spacing: 12

                        Portrait { objectName: "Icon"; size: 44; radius: 13 }
                        ColumnLayout {
                            spacing: 2

                            Label { text: card.text; size: Theme.large; bold: true }
                            Label { text: card.message; visible: text !== ""; size: Theme.small; muted: true }
                        }
                        Picture { objectName: "Mood"; visible: false; size: 22 }
                        Label {
                            objectName: "Badge"
                            Layout.fillWidth: false
                            visible: text !== ""
                            text: card.badge
                            color: Theme.link
                            size: Theme.small
                            bold: true
                        }
                        Picture { visible: card.tappable; size: 24; icon: "mdi:chevron-right"; tint: Theme.mutedText }
                    }
                    Rows {
                        objectName: "Lines"
                        Layout.margins: 6
                        Layout.topMargin: 0
                        spacing: 4

                        DetailLine {}
                    }
                }
            }
        }
    }
}
