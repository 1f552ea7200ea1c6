import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Item"
    spacing: Theme.gap

    Card {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            Portrait { objectName: "Icon"; size: 64; radius: 16 }
            Label { objectName: "Name"; Layout.fillWidth: true; size: Theme.large; bold: true }
        }
        DetailLine { objectName: "Line1"; label: "Type" }
        DetailLine { objectName: "Line2"; label: "Category" }
        DetailLine { objectName: "Line3"; label: "Value" }
        DetailLine { objectName: "Line4"; label: "Condition" }
        DetailLine { objectName: "Line5"; label: "Loaded" }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile { }
    }
    SharedPicture { objectName: "SharePicture" }
}
