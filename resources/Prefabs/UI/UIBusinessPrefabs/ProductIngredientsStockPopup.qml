import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Ingredients Stock"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredientsStock"
    caption: "What is left of each batch"
    footer: Button { objectName: "Discard"; text: "Discard"; icon: "emoji:🗑️" }

    Rows {
        objectName: "Stock"

        ListRow {
            id: batch

            property string unitPrice
            property string units
            property string quality

            selectable: true
            // The figures wrap onto a second line rather than run past the card on a narrow phone.
            below: Flow {
                Layout.fillWidth: true
                spacing: 6

                Badge { text: batch.unitPrice + " ea"; tint: Theme.well }
                Badge { text: batch.units + " units"; tint: Theme.well }
                Badge { text: "★ " + batch.quality; tint: Theme.gold }
            }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
