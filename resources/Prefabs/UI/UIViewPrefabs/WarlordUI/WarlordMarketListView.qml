import QtQuick.Layouts
import Kit

Screen {
    title: "Market"

    Card {
        Label { objectName: "BankBalance"; size: Theme.large; weight: Font.DemiBold; centered: true }
    }
    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
