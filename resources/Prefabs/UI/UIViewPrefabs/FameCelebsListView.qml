import Kit
import "WarlordUI"

Screen {
    title: "Personnel"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    List {
        objectName: "Items"
        emptyText: "There is no one in your company's ranks."
        spacing: Theme.gap

        WarlordListRow {}
    }
}
