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
        emptyText: "This kind of business has nothing to sell yet."
        Layout.preferredHeight: Math.min(Math.max(96, count * 118), popup.height - 380, 480)

        ListRow { objectName: "Product"; selectable: true }
    }
    SectionHeader { text: "Product Name" }
    TextField { objectName: "ProductName"; placeholder: "Enter a product name"; maxLength: 24 }
}
