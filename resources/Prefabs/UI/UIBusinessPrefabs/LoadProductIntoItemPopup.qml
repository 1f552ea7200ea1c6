import QtQuick
import QtQuick.Layouts
import Kit

Sheet {
    title: "Load Product"
    caption: "Choose a batch of stock to load"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_loadProductIntoItem"
    footer: Button { objectName: "Load"; text: "Load" }

    DetailLine { objectName: "Loaded"; label: "Loaded now"; Layout.fillWidth: true }
    Rows {
        objectName: "Batches"

        ListRow { selectable: true }
    }
    SharedPicture { objectName: "SharePicture" }
}
