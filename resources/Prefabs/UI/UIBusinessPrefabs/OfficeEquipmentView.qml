import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Equipment"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    Button { objectName: "Workstations"; text: "Workstations"; visible: false; Layout.fillWidth: true }
    Label { objectName: "NoItems"; visible: false; Layout.fillWidth: true; muted: true }
    List {
        objectName: "Items"
        spacing: Theme.gap

        ListRow {
            id: row

            property real condition: 0
            property color conditionTint: Theme.good
            property string value

            below: Label { Layout.fillWidth: true; text: row.value; size: Theme.small; muted: true }

            Ring { objectName: "Condition"; caption: "Condition"; size: 48; value: row.condition; tint: row.conditionTint; Layout.fillWidth: false; Layout.preferredWidth: 72 }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
