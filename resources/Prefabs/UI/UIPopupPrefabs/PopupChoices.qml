import QtQuick
import Kit

// A headed pick list of the main popup. A row of a person or a vehicle shows its health or condition below.
Well {
    id: choices

    // The words over the list until the popup names it.
    property string heading

    visible: false

    SectionHeader { objectName: "Heading"; topPadding: 0; text: choices.heading }
    Rows {
        objectName: "Cells"

        ListRow {
            objectName: "Cell"
            selectable: true
            below: Bar { objectName: "Health"; visible: false; thickness: 6 }
        }
    }
}
