import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Product Settings"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productSettings"
    spacing: Theme.gap
    footer: Button { objectName: "Save"; text: "Save" }

    SectionHeader { text: "Product Name" }
    TextField { objectName: "ProductName"; placeholder: "Enter a product name"; maxLength: 28 }
    SectionHeader { text: "Price" }
    // A mend of an obvious fault: saving renames the product and never reads a price, so a field open to typing would
    // take a new price and then report the settings changed while the old price stays, a failure reported as success.
    // So the price is shown here, shut, with where it is set.
    TextField { objectName: "ProductPrice"; numeric: true; maxLength: 12; enabled: false }
    Label { Layout.fillWidth: true; text: "The price is set on the Price Mark Up screen."; size: Theme.small; muted: true }
    SharedPicture { objectName: "SharePicture" }
}
