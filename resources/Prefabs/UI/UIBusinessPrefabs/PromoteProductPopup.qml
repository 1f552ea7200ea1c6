import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Promote Product"
    icon: "emoji:📣"
    spacing: Theme.gap
    footer: Button { objectName: "StartPromotion"; text: "Start Promotion" }

    Well {
        DetailLine { objectName: "AdsCostPerUser"; label: "Ads cost per user" }
        DetailLine { objectName: "TotalBudgetCost"; label: "Total budget" }
    }
    SectionHeader { text: "Budget" }
    TextField { objectName: "DedicatedBudgetAmount"; numeric: true; maxLength: 12; placeholder: "Money for the campaign" }
    SharedPicture { objectName: "SharePicture" }
}
