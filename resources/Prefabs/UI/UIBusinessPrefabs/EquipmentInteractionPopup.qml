import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Equipment"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile { }
    }
    SharedPicture { objectName: "SharePicture" }
}
