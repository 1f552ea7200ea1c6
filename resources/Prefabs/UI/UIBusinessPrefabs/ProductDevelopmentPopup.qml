import QtQuick
import QtQuick.Layouts
import Kit

// One employee's work at a workstation of the software company: the queue, and a tile per kind of component the
// employee can build, with fixing bugs always offered. Each tap adds one component to the back of the queue.
Popup {
    title: "Product Development"
    icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_algorithms"
    caption: "Software work"
    spacing: Theme.gap
    footer: ButtonRow {
        Button { objectName: "Requirements"; text: "Requirements"; icon: "mdi:history" }
        Button { objectName: "TransferMoney"; text: "Done"; icon: "mdi:check" }
    }

    Label { objectName: "ProductLevel"; visible: false; Layout.fillWidth: true }
    Label { objectName: "FeaturesToLevelUp"; visible: false; Layout.fillWidth: true }
    Label { objectName: "BugsToFix"; visible: false; Layout.fillWidth: true }
    Label { objectName: "WorkingOn"; Layout.fillWidth: true; centered: true; bold: true }
    ColumnLayout {
        objectName: "Queue"
        Layout.fillWidth: true
        visible: false
        spacing: 6

        Rows {
            objectName: "QueueRows"
            Layout.fillWidth: true

            ListRow {
                IconButton { objectName: "RemoveRow"; icon: "mdi:close"; tint: Theme.well }
            }
        }
    }
    Label { objectName: "QueueEmpty"; visible: false; Layout.fillWidth: true; text: "The queue is empty."; muted: true; centered: true }
    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        ActionTile { objectName: "ComponentUIUXDesign"; property string count: "0"; text: "UI/UX Design"; subtitle: count + " added"; place: 0; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_uiuxdesign" }
        ActionTile { objectName: "ComponentBackend"; property string count: "0"; text: "Backend"; subtitle: count + " added"; place: 1; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_backend" }
        ActionTile { objectName: "ComponentNetwork"; property string count: "0"; text: "Network"; subtitle: count + " added"; place: 2; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_network" }
        ActionTile { objectName: "ComponentDatabase"; property string count: "0"; text: "Database"; subtitle: count + " added"; place: 3; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_database" }
        ActionTile { objectName: "ComponentMemory"; property string count: "0"; text: "Memory"; subtitle: count + " added"; place: 4; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_memory" }
        ActionTile { objectName: "ComponentAI"; property string count: "0"; text: "AI"; subtitle: count + " added"; place: 5; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_ai" }
        ActionTile { objectName: "ComponentCloud"; property string count: "0"; text: "Cloud"; subtitle: count + " added"; place: 6; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_cloud" }
        ActionTile { objectName: "ComponentAlgorithms"; property string count: "0"; text: "Algorithms"; subtitle: count + " added"; place: 7; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_algorithms" }
        ActionTile { objectName: "ComponentBugs"; property string count: "0"; text: "Fix Bugs"; subtitle: count + " added"; place: 8; icon: "Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_bug" }
    }
    SharedPicture { objectName: "SharePicture" }
}
