import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Business"

    Card {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: Theme.margin / 2

                LogoBadge { objectName: "Logo"; size: 88 }
                // The kind of business, under the company's own logo.
                Portrait { objectName: "TypeIcon"; size: 40; radius: 12; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                DetailLine { objectName: "Line1"; label: "Type" }
                DetailLine { objectName: "Line2"; label: "Demand" }
                DetailLine { objectName: "Line3"; label: "Customers" }
                // The books' revenue is that of the last year closed; the products show their sales so far.
                DetailLine { objectName: "Line4"; label: "Revenue Last Year" }
                DetailLine { objectName: "Line5"; label: "Bank Account" }
            }
        }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    SectionHeader { text: "Products" }
    Label { objectName: "NoProducts"; visible: false; Layout.fillWidth: true; text: "No products yet. Create one to start selling."; muted: true }
    Rows {
        objectName: "Products"
        columns: 2

        Tile {
            id: product

            property string sales
            property string stock

            Column {
                anchors { right: parent.right; top: parent.top; margins: 8 }
                Badge { text: product.stock; tint: Theme.well }
            }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
