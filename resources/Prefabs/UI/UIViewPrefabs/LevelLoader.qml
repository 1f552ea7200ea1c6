import QtQuick.Layouts
import Kit
import "../UIMainScreen"

// Covers the screen between two scenes. On the way into a business it also gives a tip.
TitleCard {
    Label { objectName: "Tips"; visible: text !== ""; centered: true; Layout.fillWidth: true; color: Theme.white }
}
