import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Make Investment"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_transferMoney"
    spacing: Theme.gap
    footer: Button { objectName: "Transfer"; text: "Invest" }

    Well {
        DetailLine { objectName: "PersonalAccount"; label: "Personal Account" }
        DetailLine { objectName: "BusinessAccount"; label: "Company Account" }
    }
    // An investment buys no share of the company: both lines stay as they are laid out here.
    Well {
        DetailLine { objectName: "PlayerCurrentShares"; label: "Your Shares"; text: "100%" }
        DetailLine { objectName: "PlayerAfterInvestmentShares"; label: "Shares After Investment"; text: "100%" }
    }
    SectionHeader { text: "Amount" }
    TextField { objectName: "Amount"; numeric: true; maxLength: 15; placeholder: "0" }
    SharedPicture { objectName: "SharePicture" }
}
