import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Workstations"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"
    spacing: Theme.gap
    footer: Button { objectName: "Buy"; text: "Buy Workstation" }

    Well {
        DetailLine { objectName: "ActiveWorkstations"; label: "Workstations"; text: "0 Active" }
        DetailLine { objectName: "Price"; label: "One More Costs" }
    }
    Label { Layout.fillWidth: true; centered: true; muted: true; text: "An office holds up to 27 workstations." }
    SharedPicture { objectName: "SharePicture" }
}
