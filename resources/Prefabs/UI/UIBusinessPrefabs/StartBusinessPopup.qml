import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    id: founding

    title: "Start Business"
    caption: "Your new company"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_startNewBusiness"
    spacing: Theme.gap
    footer: Button { objectName: "Start"; text: "Start Business"; icon: "emoji:🚀" }

    SectionHeader { text: "Company Name" }
    TextField { objectName: "BusinessName"; placeholder: "Enter a company name"; maxLength: 28 }

    SectionHeader { objectName: "BusinessTypeHeader"; text: "Business Type" }
    ListRow {
        objectName: "BusinessType"
        text: "Choose a type"
        subtitle: "What your company sells"
        tint: Theme.well
    }

    SectionHeader { text: "Logo" }
    ListRow {
        objectName: "DesignLogo"
        text: "Design Logo"
        subtitle: "Icon, colours and name"
        tint: Theme.well

        LogoBadge { objectName: "Logo"; size: 52 }
    }

    SectionHeader { objectName: "DepositHeader"; text: "Deposit" }
    Item {
        objectName: "DepositRow"
        Layout.fillWidth: true
        implicitHeight: deposit.implicitHeight

        // The money fields take any text, which the screen reads as a whole number (0 when it is none).
        TextField {
            id: deposit
            objectName: "Deposit"
            width: parent.width
            placeholder: "Money for the company account"
        }
        Tappable { objectName: "DepositLock"; anchors.fill: parent; visible: false }
    }

    SectionHeader { objectName: "LocationHeader"; text: "Location" }
    ListRow {
        objectName: "RentOffice"
        text: "Rent Office or Shop"
        subtitle: "A year's rent comes out of the deposit"
        tint: Theme.well
    }
    Label { objectName: "OfficeRentAmount"; visible: text !== ""; Layout.fillWidth: true; size: Theme.small; bold: true }

    SectionHeader { objectName: "OwnershipHeader"; text: "Ownership" }
    RowLayout {
        objectName: "OwnershipRow"
        Layout.fillWidth: true
        spacing: Theme.gap

        TextField { objectName: "Shares"; text: "You own 100%" }
        Button { objectName: "FindPartners"; text: "Find Partners"; quiet: true; compact: true }
    }

    SectionHeader { text: "Your Yearly Salary" }
    TextField { objectName: "Salary"; placeholder: "Paid to you every year" }
    SharedPicture { objectName: "SharePicture" }
}
