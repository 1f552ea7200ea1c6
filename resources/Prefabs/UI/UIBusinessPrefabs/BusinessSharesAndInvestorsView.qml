import QtQuick
import QtQuick.Layouts
import Kit

Screen {
    title: "Shares & Investors"

    Label { objectName: "NoActiveInvestors"; visible: false; Layout.fillWidth: true; text: "You have no partners or investors."; muted: true; centered: true }
    Rows {
        objectName: "Investors"

        ListRow {
            id: partner

            property string share
            property string investment
            property string dividends
            property string about
            property real satisfaction: 0
            property color satisfactionTint: Theme.good

            subtitle: partner.about
            below: Label {
                Layout.fillWidth: true
                text: "Share " + partner.share + " · Invested " + partner.investment + " · Dividends " + partner.dividends
                size: Theme.small
            }

            Ring { value: partner.satisfaction; tint: partner.satisfactionTint; size: 46 }
        }
    }
    SectionHeader { text: "Actions" }
    Rows {
        objectName: "Actions"
        columns: 2

        ActionTile {}
    }
    SharedPicture { objectName: "SharePicture" }
}
