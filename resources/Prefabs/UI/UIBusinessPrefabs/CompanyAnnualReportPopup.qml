import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Company"
    caption: "Annual Report"
    icon: "Icons/OccupationIcons/occupationIcon_business"
    spacing: Theme.gap
    footer: Button { objectName: "Continue"; text: "Continue" }

    Label { objectName: "Type"; Layout.fillWidth: true; centered: true; muted: true }
    Well {
        DetailLine { objectName: "Line1"; label: "Next Fiscal Year" }
        DetailLine { objectName: "Line2"; label: "Bank Account" }
        DetailLine { objectName: "Line3"; label: "Revenue" }
        DetailLine { objectName: "Line4"; label: "Total Costs" }
        DetailLine { objectName: "Line5"; label: "Tax Rate"; text: "19% of profit" }
        DetailLine { objectName: "Line6"; label: "Net Profit Margin" }
        DetailLine { objectName: "Line7"; label: "Profit" }
    }
    Label { objectName: "Message"; Layout.fillWidth: true; centered: true }
    SectionHeader { text: "Products" }
    Label { objectName: "NoProducts"; visible: false; Layout.fillWidth: true; text: "No products were on sale this year."; muted: true }
    Rows {
        objectName: "Products"

        ListRow {
            id: product

            property string sales
            property string cost
            property real quality: 0
            property color qualityTint: Theme.good

            below: [
                Label { Layout.fillWidth: true; text: product.sales; size: Theme.small },
                Label { Layout.fillWidth: true; text: product.cost; size: Theme.small; muted: true }
            ]

            Ring { objectName: "Quality"; caption: "Quality"; size: 48; value: product.quality; tint: product.qualityTint; Layout.fillWidth: false; Layout.preferredWidth: 72 }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
