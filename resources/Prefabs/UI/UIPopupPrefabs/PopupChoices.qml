import QtQuick
import Kit

// A headed pick list of the main popup. A row of a person or a vehicle shows its health or condition below.
Well {
    visible: false

    SectionHeader { objectName: "Heading"; topPadding: 0 }
    Rows {
        objectName: "Cells"

        ListRow {
            objectName: "Cell"
            selectable: true
            below: Bar { objectName: "Health"; visible: false; thickness: 6 }
        }
    }
}
