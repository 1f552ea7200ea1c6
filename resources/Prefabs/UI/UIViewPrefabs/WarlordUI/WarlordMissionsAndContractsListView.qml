import QtQuick.Layouts
import Kit

Screen {
    title: "Missions & Contracts"

    RowLayout {
        spacing: Theme.gap

        Tab { objectName: "ActiveMissions"; text: "Missions" }
        Tab { objectName: "PassiveContracts"; text: "Contracts" }
        Tab { objectName: "LeaseContracts"; text: "Leases" }
    }
    Label { objectName: "CategoryDescription"; Layout.fillWidth: true; muted: true; centered: true }
    List {
        objectName: "Items"
        spacing: Theme.gap

        WarlordListRow {}
    }
}
