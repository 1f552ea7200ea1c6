import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Product"

    Card {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            Portrait { objectName: "Icon"; size: 72; radius: 18 }
            Label { objectName: "Name"; Layout.fillWidth: true; size: Theme.large; bold: true }
        }
        DetailLine { objectName: "Line1"; label: "Price" }
        DetailLine { objectName: "Line2"; label: "Total Sales" }
        DetailLine { objectName: "Line3"; label: "Ingredients In Stock" }
        DetailLine { objectName: "Line4"; label: "Quality" }
        DetailLine { objectName: "Line5"; label: "Rating" }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    SharedPicture { objectName: "SharePicture" }
}
