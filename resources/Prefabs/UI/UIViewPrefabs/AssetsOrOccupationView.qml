import Kit

Screen {
    Rows {
        objectName: "Sections"

        ColumnLayout {
            spacing: Theme.gap

            SectionHeader { objectName: "Header" }
            Rows {
                objectName: "Cells"

                // A card is as tall as the kit makes its content on the 8-point grid: a path card one row, the
                // jobless or pensioner card that row and its message, an owned thing's card its four lines. No card
                // is given a fixed height, which would clip its text at a larger type.
                Card {
                    id: card

                    property string text
                    property string message
                    property string badge
                    // "yellow", "grey" or plain: the tab says which.
                    property string background
                    readonly property color ink: background === "" ? Theme.text : Theme.textOn(tint)

                    padding: 10
                    tint: background === "yellow" ? Theme.cardYellow
                        : background === "grey" ? Theme.cardGrey : Theme.surface

                    RowLayout {
                        spacing: 12

                        Portrait {
                            objectName: "Icon"
                            size: 44
                            radius: 13
                            tint: card.background === "yellow" ? Theme.white
                                : card.background === "grey" ? card.tint : Theme.wash
                        }
                        ColumnLayout {
                            spacing: 2

                            Label { text: card.text; size: Theme.large; bold: true; color: card.ink }
                            Label {
                                text: card.message
                                visible: text !== ""
                                size: Theme.small
                                muted: card.background === ""
                                color: muted ? Theme.mutedText : card.ink
                            }
                        }
                        Picture { objectName: "Mood"; visible: false; size: 22 }
                        Label {
                            objectName: "Badge"
                            Layout.fillWidth: false
                            visible: text !== ""
                            text: card.badge
                            color: card.background === "" ? Theme.link : card.ink
                            size: Theme.small
                            bold: true
                        }
                        Picture { visible: card.tappable; size: 24; icon: "mdi:chevron-right"; tint: card.background === "" ? Theme.mutedText : card.ink }
                    }
                    Rows {
                        objectName: "Lines"
                        Layout.margins: 6
                        Layout.topMargin: 0
                        spacing: 4

                        DetailLine {
                            tint: card.ink
                            labelTint: card.background === "" ? Theme.mutedText : card.ink
                        }
                    }
                }
            }
        }
    }
}
