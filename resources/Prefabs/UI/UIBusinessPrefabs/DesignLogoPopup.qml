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
        objectName: "Colors"
        columns: 10
        spacing: 0

        LogoColorCell {}
    }
    List {
        objectName: "Icons"
        emptyText: "There are no pictures to choose from."
        Layout.preferredHeight: Math.min(designer.height - 470, 300)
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
}
