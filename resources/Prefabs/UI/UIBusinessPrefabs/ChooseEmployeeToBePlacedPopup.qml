import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Choose Employee"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign"
    footer: Button { objectName: "Assign"; text: "Assign" }

    Label { objectName: "EquipmentType"; Layout.fillWidth: true; centered: true; muted: true }
    Label { objectName: "EmployeeRequiredType"; Layout.fillWidth: true; centered: true; muted: true; text: "Employees whose job is at this equipment" }
    Label { objectName: "NoEmployees"; visible: false; Layout.fillWidth: true; muted: true; text: "None of your employees works at this kind of equipment. Hire one first." }
    Rows {
        objectName: "Employees"

        ListRow { round: true; selectable: true }
    }
    SharedPicture { objectName: "SharePicture" }
}
