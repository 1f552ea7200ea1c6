import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Level Up!"
    caption: "Your product grew"
    icon: "emoji:🚀"
    spacing: Theme.gap

    Label { objectName: "ProductLevel"; Layout.fillWidth: true; centered: true; bold: true }
    Well {
        Label { objectName: "Clients"; Layout.fillWidth: true }
        Label { objectName: "Revenue"; Layout.fillWidth: true }
    }
    SectionHeader { text: "Next Level Needs" }
    ListRow { objectName: "KindUIUXDesign"; visible: false; text: "UI/UX Design"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_uiuxdesign" }
    ListRow { objectName: "KindBackend"; visible: false; text: "Backend"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_backend" }
    ListRow { objectName: "KindNetwork"; visible: false; text: "Network"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_network" }
    ListRow { objectName: "KindDatabase"; visible: false; text: "Database"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_database" }
    ListRow { objectName: "KindMemory"; visible: false; text: "Memory"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_memory" }
    ListRow { objectName: "KindAI"; visible: false; text: "AI"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_ai" }
    ListRow { objectName: "KindCloud"; visible: false; text: "Cloud"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_cloud" }
    ListRow { objectName: "KindAlgorithms"; visible: false; text: "Algorithms"; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_algorithms" }
    SharedPicture { objectName: "SharePicture" }
}
