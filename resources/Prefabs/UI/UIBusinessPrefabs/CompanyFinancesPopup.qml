import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Company Finances"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_companyFinances"
    spacing: Theme.gap

    Label { objectName: "Type"; Layout.fillWidth: true; centered: true; muted: true }
    Well {
        DetailLine { objectName: "Line1"; label: "Fiscal Year" }
        DetailLine { objectName: "Line2"; label: "Investment" }
        DetailLine { objectName: "Line3"; label: "Revenue" }
        DetailLine { objectName: "Line4"; label: "Owner's Salary" }
        DetailLine { objectName: "Line5"; label: "Staff Salaries" }
        DetailLine { objectName: "Line6"; label: "Premises" }
        DetailLine { objectName: "Line7"; label: "Equipment" }
        DetailLine { objectName: "Line8"; label: "Marketing" }
        DetailLine { objectName: "Line9"; label: "Product Cost" }
        DetailLine { objectName: "Line10"; label: "Net Profit Margin" }
        DetailLine { objectName: "Line11"; label: "Net Income" }
        DetailLine { objectName: "Line12"; label: "Bank Account" }
    }
    SharedPicture { objectName: "SharePicture" }
}
