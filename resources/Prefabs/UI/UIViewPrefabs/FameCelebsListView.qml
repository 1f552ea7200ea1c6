import Kit
import "WarlordUI"

Screen {
    title: "Personnel"

    // The members first, and below them the company's four personnel actions.
    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
}
