import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Employees"

    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    Label { objectName: "NoEmployees"; visible: false; Layout.fillWidth: true; text: "Nobody works here yet. Hire your first employee."; muted: true }
    List {
        objectName: "People"
        spacing: Theme.gap

        EmployeeCard {}
    }
}
