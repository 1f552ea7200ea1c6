import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Purchase Business"

    Rows {
        objectName: "Offers"

        Card {
            id: offer

            property alias text: name.text
            property alias icon: picture.icon
            property alias subtitle: kind.text
            property string askingPrice
            property string locations
            property string employees
            property string yearlyRevenue
            property string pnl

            Layout.fillWidth: true

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Portrait { id: picture; size: 48; radius: 13 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label { id: name; Layout.fillWidth: true; weight: Font.DemiBold }
                    Label { id: kind; Layout.fillWidth: true; size: Theme.small; muted: true }
                }
            }
            DetailLine { label: "Asking Price"; text: offer.askingPrice }
            DetailLine { label: "Locations"; text: offer.locations }
            DetailLine { label: "Employees"; text: offer.employees }
            DetailLine { label: "Yearly Revenue"; text: offer.yearlyRevenue }
            DetailLine { label: "Profit & Loss"; text: offer.pnl; tint: Theme.good }
            Button { objectName: "Purchase"; Layout.fillWidth: true; text: "Purchase" }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
