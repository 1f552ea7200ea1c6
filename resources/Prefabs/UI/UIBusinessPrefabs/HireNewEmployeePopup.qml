import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Hire Employee"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_hireEmployee"
    caption: "Search for candidates"
    footer: Item {
        Layout.fillWidth: true
        implicitHeight: search.implicitHeight

        Button { id: search; objectName: "Search"; width: parent.width; text: "Find Candidates" }
        Bar { objectName: "SearchBar"; visible: false; anchors.centerIn: parent; width: parent.width - 32; thickness: 12; label: "Searching..." }
    }

    Rows {
        objectName: "Types"

        ListRow { selectable: true }
    }
    Label { objectName: "NoTypes"; visible: false; Layout.fillWidth: true; text: "This kind of business hires nobody."; muted: true; centered: true }
    SharedPicture { objectName: "SharePicture" }
}
