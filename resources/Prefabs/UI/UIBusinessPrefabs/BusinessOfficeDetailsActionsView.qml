import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Office"

    Card {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            Portrait { objectName: "Exterior"; size: 72; radius: 18 }
            Portrait { objectName: "Interior"; size: 72; radius: 18 }
        }
        Label { objectName: "Name"; Layout.fillWidth: true; size: Theme.large; bold: true }
        DetailLine { objectName: "Line1"; label: "Type" }
        DetailLine { objectName: "Line2"; label: "Age" }
        DetailLine { objectName: "Line3"; label: "Area" }
        DetailLine { objectName: "Line4"; label: "Building Number" }
        DetailLine { objectName: "Line5"; label: "Customer Capacity" }
        DetailLine { objectName: "Line6"; label: "Customer Traffic" }
        DetailLine { objectName: "Line7"; label: "Condition" }
        DetailLine { objectName: "Line8"; label: "Business Rates" }
        DetailLine { objectName: "Line9"; label: "Electrical Appliances" }
        DetailLine { objectName: "Line10"; label: "Rent Deposit" }
        DetailLine { objectName: "Line11"; label: "Rent per Month" }
        DetailLine { objectName: "Line12"; label: "Market Value" }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    SharedPicture { objectName: "SharePicture" }
}
