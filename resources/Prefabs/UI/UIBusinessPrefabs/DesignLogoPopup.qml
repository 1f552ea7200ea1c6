import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    id: designer

    title: "Design Logo"
    icon: "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_editLogo"
    spacing: Theme.gap
    footer: Button { objectName: "Confirm"; text: "Confirm" }

    LogoBadge { objectName: "Preview"; Layout.alignment: Qt.AlignHCenter; size: 112; title: "Company Name"; icon: "Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup" }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        Tab { objectName: "BackgroundTarget"; text: "Fill"; Layout.fillWidth: true }
        Tab { objectName: "IconTarget"; text: "Icon"; Layout.fillWidth: true }
        Tab { objectName: "TextTarget"; text: "Text"; Layout.fillWidth: true }
    }
    Rows {
        id: colours
        objectName: "Colors"
        // As many colours to a row as leave each a finger's width.
        columns: Math.max(5, Math.floor(width / 44))
        spacing: 0

        LogoColorCell {}
    }
    List {
        objectName: "Icons"
        emptyText: "There are no pictures to choose from."
        // What the popup leaves, but always two rows of pictures: on a short window the popup scrolls instead.
        Layout.preferredHeight: Math.max(104, Math.min(designer.height - 382 - colours.height, 300))
        spacing: 0

        RowLayout {
            spacing: 0

            LogoIconCell { objectName: "Icon0" }
            LogoIconCell { objectName: "Icon1" }
            LogoIconCell { objectName: "Icon2" }
            LogoIconCell { objectName: "Icon3" }
            LogoIconCell { objectName: "Icon4" }
            LogoIconCell { objectName: "Icon5" }
        }
    }
    SharedPicture { objectName: "SharePicture" }
}
