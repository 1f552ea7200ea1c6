import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Place Employee"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign"
    spacing: Theme.gap
    footer: Button { objectName: "Place"; text: "Place" }

    ColumnLayout {
        Layout.fillWidth: true

        Label { objectName: "Name"; bold: true; Layout.fillWidth: true; elide: Text.ElideRight }
        Label { objectName: "Title"; muted: true; size: Theme.small; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Well {
        DetailLine { objectName: "Efficiency"; label: "Efficiency" }
        DetailLine { objectName: "WorksAt"; label: "Works at" }
    }
    ListRow { objectName: "ChooseOffice"; icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officesLocations"; text: "Work Location"; below: Label { objectName: "Office"; muted: true; size: Theme.small } }
    ListRow { objectName: "ChooseWorkstation"; icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"; text: "Workstation"; below: Label { objectName: "Workstation"; muted: true; size: Theme.small } }
    SharedPicture { objectName: "SharePicture" }
}
