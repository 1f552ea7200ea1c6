import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    id: popup

    title: "New Product"
    icon: "Icons/BusinessIcons/BusinessProductItems/productItem_box"
    spacing: Theme.gap
    footer: ButtonRow {
        Button { objectName: "MarketResearch"; quiet: true }
        Button { objectName: "Create"; text: "Create" }
    }

    SectionHeader { text: "Product Type" }
    List {
        objectName: "Products"
        // The kinds scroll in their own list, leaving room for the name field above the buttons on the smallest
        // phone.
        Layout.preferredHeight: Math.min(Math.max(96, count * 118), popup.height - 440, 480)

        ListRow { objectName: "Product"; selectable: true }
    }
    SectionHeader { text: "Product Name" }
    TextField { objectName: "ProductName"; placeholder: "Enter a product name"; maxLength: 24 }
    SharedPicture { objectName: "SharePicture" }
}
