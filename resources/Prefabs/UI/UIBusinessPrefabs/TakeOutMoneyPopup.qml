import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    title: "Take Out Money"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_transferMoney"
    spacing: Theme.gap
    footer: Button { objectName: "Transfer"; text: "Transfer" }

    Well {
        DetailLine { objectName: "personalAccountMoney"; label: "Personal Account" }
        DetailLine { objectName: "businessAccountMoney"; label: "Company Account" }
    }
    SectionHeader { text: "Amount" }
    TextField { objectName: "moneyTransferAmountField"; numeric: true; maxLength: 15; placeholder: "0" }
    SharedPicture { objectName: "sharePictureHolder" }
}
