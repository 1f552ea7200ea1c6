import QtQuick.Layouts
import Kit

Screen {
    title: "Market"

    Card {
        DetailLine { objectName: "BankBalance"; label: "Business Account:"; Layout.fillWidth: true }
    }
    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
