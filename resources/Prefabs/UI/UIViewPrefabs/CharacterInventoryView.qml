import Kit

Screen {
    id: screen

    title: "Character"
    actions: IconButton { objectName: "AddQuickAction"; icon: "mdi:flash"; ink: screen.ink; tint: Qt.alpha(screen.ink, 0.18) }

    Card {
        RowLayout {
            spacing: Theme.margin

            ColumnLayout {
                spacing: 6

                Label { objectName: "Name"; size: Theme.title; bold: true }
                RowLayout {
                    Picture { objectName: "OccupationIcon"; size: 20 }
                    Label { objectName: "OccupationTitle" }
                }
                RowLayout {
                    Picture { objectName: "Flag"; size: 20; icon: "mdi:map-marker" }
                    Label { objectName: "Place"; muted: true }
                }
            }
        }
        Rectangle {
            id: bank
            objectName: "Bank"

            property bool overdrawn: false

            Layout.fillWidth: true
            implicitHeight: figures.implicitHeight + 24
            radius: 12
            color: overdrawn ? Theme.mix(Theme.white, Theme.bad, 0.14) : Theme.ink

            RowLayout {
                id: figures
                x: Theme.margin
                y: 12
                width: bank.width - 2 * x

                Label { Layout.fillWidth: false; text: "Age"; color: bank.overdrawn ? Theme.ink : Theme.white }
                Label { objectName: "Age"; Layout.fillWidth: false; size: Theme.large; bold: true; color: bank.overdrawn ? Theme.ink : Theme.white }
                Label { objectName: "BankAccount"; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    Rows {
        objectName: "Pages"
        columns: 2

        ActionTile {}
    }
}
