import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Business Type"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_startNewBusiness"
    footer: Button { objectName: "Choose"; text: "Choose" }

    Rows {
        objectName: "Types"

        ListRow {
            id: type

            property string competitors
            property string demand
            property string minimum
            property string description

            selectable: true

            below: [
                Label { Layout.fillWidth: true; text: type.description; size: Theme.small; muted: true },
                // The figures wrap onto a second line rather than widen the row past the card.
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Badge { text: "👥 " + type.competitors + (Number(type.competitors) === 1 ? " rival" : " rivals"); tint: Theme.well }
                    Badge { text: "📈 " + type.demand + " demand"; tint: Theme.well }
                    Badge { text: type.minimum; tint: Theme.gold }
                }
            ]
        }
    }
}
