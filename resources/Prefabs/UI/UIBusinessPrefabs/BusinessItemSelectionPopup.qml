import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Place Furniture"
    caption: "Pick a piece to put on the floor"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment"
    footer: Button { objectName: "Buy"; text: "Purchase Equipment"; icon: "mdi:cart" }

    Label { objectName: "Empty"; visible: false; Layout.fillWidth: true; muted: true; text: "Every piece you own is placed. Buy more to furnish the rest of the floor." }
    Rows {
        objectName: "Items"

        ListRow { }
    }
}
