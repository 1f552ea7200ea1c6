import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Choose Location"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officesLocations"
    footer: Button { objectName: "Choose"; text: "Choose" }

    Rows {
        objectName: "Entries"

        ListRow { selectable: true }
    }
}
