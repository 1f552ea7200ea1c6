import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    titled: false

    // 70 high in the fixed grey of a card that leads nowhere, with its label in ink on it.
    Well {
        objectName: "NoBusinesses"
        visible: false
        color: Theme.cardGrey

        Label { Layout.fillWidth: true; Layout.preferredHeight: 46; verticalAlignment: Text.AlignVCenter; text: "No Active Businesses"; color: Theme.ink; centered: true }
    }
    Rows {
        objectName: "Businesses"
        columns: 1

        Card {
            id: business

            property string text
            property string icon
            property string value1
            property string value2
            property string value3
            property string value4

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.margin

                Picture { icon: business.icon; size: 56; Layout.alignment: Qt.AlignTop }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label { Layout.fillWidth: true; text: business.text; bold: true }
                    DetailLine { label: "Company Type:"; text: business.value1 }
                    DetailLine { label: "Customer Demand:"; text: business.value2 }
                    DetailLine { label: "Business Revenue:"; text: business.value3 }
                    DetailLine { label: "Business Bank:"; text: business.value4 }
                }
            }
        }
    }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
}
