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
        spacing: Theme.gap

        WarlordListRow {}
    }
}
