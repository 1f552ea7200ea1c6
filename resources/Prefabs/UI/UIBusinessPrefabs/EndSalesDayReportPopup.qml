import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Sales Day Report"
    caption: "The doors are closed for today"
    icon: "Icons/OccupationIcons/occupationIcon_business"
    spacing: Theme.gap
    footer: Button { objectName: "Continue"; text: "Start New Day" }

    Rows {
        objectName: "Companies"

        ListRow {
            id: company

            property string sales
            property string units
            property string balance
            property string products
            property string notes

            below: [
                Label { Layout.fillWidth: true; text: company.sales; size: Theme.small; bold: true; color: Theme.good },
                Label { Layout.fillWidth: true; text: company.units; size: Theme.small },
                Label { Layout.fillWidth: true; text: company.balance; size: Theme.small },
                Label { Layout.fillWidth: true; visible: text !== ""; text: company.products; size: Theme.small; muted: true },
                Label { Layout.fillWidth: true; text: company.notes; size: Theme.small; muted: true }
            ]
        }
    }
}
