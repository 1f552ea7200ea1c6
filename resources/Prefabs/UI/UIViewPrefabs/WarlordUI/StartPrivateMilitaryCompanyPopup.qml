import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Start PMC"
    caption: "Your private military company"
    icon: "Icons/OccupationIcons/occupationIcon_army_soldier"
    spacing: Theme.gap
    footer: Button { objectName: "StartPMC"; text: "Start PMC"; icon: "emoji:🎖️" }

    SectionHeader { text: "Name" }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        TextField { objectName: "PMCName"; Layout.fillWidth: true; placeholder: "Company name"; maxLength: 80 }
        IconButton { objectName: "RandomName"; icon: "mdi:dice-5" }
    }

    SectionHeader { text: "Motto" }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        TextField { objectName: "PMCMotto"; Layout.fillWidth: true; placeholder: "What your company stands for"; maxLength: 80 }
        IconButton { objectName: "RandomMotto"; icon: "mdi:dice-5" }
    }

    SectionHeader { text: "Logo" }
    ListRow {
        objectName: "ChooseLogo"
        text: "Choose Logo"
        subtitle: "The badge your people wear"
        tint: Theme.well
    }

    SectionHeader { text: "Deposit" }
    TextField { objectName: "Deposit"; numeric: true; maxLength: 15; placeholder: "Money for the company account" }

    SectionHeader { text: "Your Yearly Salary" }
    TextField { objectName: "Salary"; numeric: true; maxLength: 12; placeholder: "Paid to you every year" }
    SharedPicture { objectName: "SharePicture" }
}
