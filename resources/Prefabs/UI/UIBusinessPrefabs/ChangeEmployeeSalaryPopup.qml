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
    // Any text is taken: the popup reads a whole number from it, a sign and blanks around it included.
    TextField { objectName: "Salary"; placeholder: "0" }
    SharedPicture { objectName: "SharePicture" }
}
