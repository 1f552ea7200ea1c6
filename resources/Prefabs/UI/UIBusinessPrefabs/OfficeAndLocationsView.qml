import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Offices & Locations"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    Label { objectName: "NoOffices"; visible: false; Layout.fillWidth: true; text: "The company rents no premises."; muted: true }
    List {
        objectName: "Offices"
        spacing: Theme.gap

        ListRow {
            id: office

            property string facts
            property string interior
            property real condition: 0
            property color conditionTint: Theme.good

            below: RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Portrait { icon: office.interior; size: 40; radius: 10; visible: office.interior !== "" }
                Label { Layout.fillWidth: true; text: office.facts; size: Theme.small; muted: true }
            }

            Ring { objectName: "Condition"; caption: "Condition"; size: 48; value: office.condition; tint: office.conditionTint; Layout.fillWidth: false; Layout.preferredWidth: 72 }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
