import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Shop"

    List {
        objectName: "Items"
        spacing: Theme.gap

        Card {
            id: item

            property string text
            property string icon
            property string kind
            property string description
            property string loads
            property string makes
            property string price
            property string quantity: "1"
            property bool forSale: true

            padding: 12
            // A piece the company cannot use is greyed as the kit greys a card, by fading it over the page: the same
            // half-grey look as tinting the card's image, with the theme's colours kept.
            opacity: forSale ? 1 : 0.55

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.margin

                Portrait { size: 64; radius: 16; icon: item.icon }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label { Layout.fillWidth: true; text: item.text; size: Theme.large; bold: true }
                    Label { Layout.fillWidth: true; text: item.description; size: Theme.small; muted: true }
                }
            }
            DetailLine { label: "Kind"; text: item.kind }
            DetailLine { label: "Holds"; text: item.loads }
            DetailLine { label: "Makes"; text: item.makes }
            DetailLine { label: "Price"; text: item.price }
            RowLayout {
                visible: item.forSale
                Layout.fillWidth: true
                spacing: Theme.gap

                IconButton { objectName: "Minus"; icon: "mdi:minus" }
                Label { text: item.quantity; size: Theme.large; bold: true; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 32 }
                IconButton { objectName: "Plus"; icon: "mdi:plus" }
                Item { Layout.fillWidth: true }
                Button { objectName: "Buy"; text: "Buy"; compact: true }
            }
            Badge { visible: !item.forSale; text: "Not for sale here"; tint: Theme.well }
        }
    }
}
