import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Candidates"

    Label { objectName: "NoEmployees"; visible: false; Layout.fillWidth: true; text: "No candidates are waiting. Start a search to find some."; muted: true }
    List {
        objectName: "People"
        spacing: Theme.gap

        EmployeeCard {}
    }
}
