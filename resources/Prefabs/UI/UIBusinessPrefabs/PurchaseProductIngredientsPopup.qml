import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Purchase Ingredients"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredients"
    caption: "Five suppliers"
    footer: Button { objectName: "Buy"; text: "Buy" }

    Rows {
        objectName: "Offers"

        ListRow {
            id: offer

            property string unitPrice
            property string size
            property string quality

            selectable: true
            // The figures wrap onto a second line rather than run past the card on a narrow phone.
            below: Flow {
                Layout.fillWidth: true
                spacing: 6

                Badge { text: offer.unitPrice + " ea"; tint: Theme.well }
                Badge { text: offer.size + " units"; tint: Theme.well }
                Badge { text: "★ " + offer.quality; tint: Theme.gold }
            }
        }
    }
    Label { objectName: "NoOffers"; visible: false; Layout.fillWidth: true; text: "Nobody supplies this product."; muted: true; centered: true }
    SharedPicture { objectName: "SharePicture" }
}
