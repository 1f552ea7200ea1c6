import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Change Salary"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_salary"
    spacing: Theme.gap
    footer: Button { objectName: "EditSalary"; text: "Change Salary" }

    Well {
        DetailLine { objectName: "CurrentSalary"; label: "Current Salary" }
    }
    SectionHeader { text: "New Yearly Salary" }
    TextField { objectName: "Salary"; numeric: true; maxLength: 10; placeholder: "0" }
}
