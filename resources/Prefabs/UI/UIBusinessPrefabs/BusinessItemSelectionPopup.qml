import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Place Furniture"
    caption: "Pick a piece to put on the floor"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"

    Label { objectName: "Empty"; visible: false; Layout.fillWidth: true; muted: true; text: "Every piece you own is placed." }
    Rows {
        objectName: "Items"

        ListRow { }
    }
}
