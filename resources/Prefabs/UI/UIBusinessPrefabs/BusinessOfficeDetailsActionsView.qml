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
        DetailLine { objectName: "Line1"; label: "Type" }
        DetailLine { objectName: "Line2"; label: "Age" }
        DetailLine { objectName: "Line3"; label: "Area" }
        DetailLine { objectName: "Line4"; label: "Building Number" }
        DetailLine { objectName: "Line5"; label: "Customer Capacity" }
        DetailLine { objectName: "Line6"; label: "Customer Traffic" }
        DetailLine { objectName: "Line7"; label: "Condition" }
        DetailLine { objectName: "Line8"; label: "Rent" }
        DetailLine { objectName: "Line9"; label: "Market Value" }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
}
