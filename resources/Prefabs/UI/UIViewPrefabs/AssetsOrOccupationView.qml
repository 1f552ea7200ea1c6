import Kit

Screen {
    Rows {
        objectName: "Sections"

        ColumnLayout {
            spacing: Theme.gap

            SectionHeader { objectName: "Header" }
            Rows {
                objectName: "Cells"

                // The tab gives a card its height: 70 for the jobless or pensioner card, 55 for a path to take; an
                // owned thing's card, a job's and the finances card are as tall as their lines. A card of a set height
                // keeps a smaller icon and margin, so that its title and message fit that height at the usual type.
                // A mend of an obvious fault: at the player's larger type they would not fit, and a card held to its
                // height would cut them off, so there the card grows past its height instead (the kit's Card stands
                // at least its minimumHeight).
                Card {
                    id: card

                    property string text
                    property string message
                    property string badge
                    property string homeBadge
                    property string extra
                    // "yellow", "grey" or plain: the tab says which.
                    property string background
                    readonly property color ink: background === "" ? Theme.text : Theme.textOn(tint)
                    readonly property int iconSize: minimumHeight > 0 && minimumHeight < 70 ? 36 : 44

                    padding: minimumHeight > 0 ? Math.max(4, Math.floor((minimumHeight - 3 - iconSize) / 2)) : 10
                    tint: background === "yellow" ? Theme.cardYellow
                        : background === "grey" ? Theme.cardGrey : Theme.surface

                    RowLayout {
                        spacing: 12

                        Portrait {
                            objectName: "Icon"
                            size: card.iconSize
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
                        // The home's badge, with the mood of the card's figures when the tab asks for it.
                        RowLayout {
                            objectName: "BadgeHolder"
                            Layout.fillWidth: false
                            visible: card.homeBadge !== ""
                            spacing: 4

                            Picture { objectName: "Mood"; visible: false; size: 22 }
                            Label {
                                Layout.fillWidth: false
                                visible: text !== ""
                                text: card.homeBadge
                                color: card.background === "" ? Theme.link : card.ink
                                size: Theme.small
                                bold: true
                            }
                        }
                        // A business card's mark.
                        Label {
                            objectName: "Extra"
                            Layout.fillWidth: false
                            visible: text !== ""
                            text: card.extra
                            color: card.background === "" ? Theme.link : card.ink
                            size: Theme.small
                            bold: true
                        }
                        // A newer career's badge label, which the tab animates.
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
                        visible: count > 0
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
