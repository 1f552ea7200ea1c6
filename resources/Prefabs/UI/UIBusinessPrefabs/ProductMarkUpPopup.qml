import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Price Mark Up"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productMarkUp"
    spacing: Theme.gap
    footer: Button { objectName: "Confirm"; text: "Set Price" }

    Well {
        DetailLine { objectName: "Line1"; label: "Product" }
        DetailLine { objectName: "Line2"; label: "Type" }
        DetailLine { objectName: "Line3"; label: "Average Cost" }
        DetailLine { objectName: "Line4"; label: "In Stock" }
        DetailLine { objectName: "Line5"; label: "Current Price" }
    }
    SectionHeader { objectName: "PriceTitle" }
    TextField { objectName: "Price"; placeholder: "0.00"; maxLength: 12 }
    DetailLine { objectName: "MarkUp"; label: "Mark Up" }
    SharedPicture { objectName: "SharePicture" }
}
