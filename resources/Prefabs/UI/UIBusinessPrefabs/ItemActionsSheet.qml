import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Equipment"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"
    spacing: Theme.gap

    DetailLine { objectName: "Holds"; label: "Holds"; Layout.fillWidth: true }
    Bar { objectName: "Condition"; label: "Condition"; thickness: 8; Layout.fillWidth: true }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile { }
    }
}
