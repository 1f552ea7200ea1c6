import QtQuick
import QtQuick.Layouts
import Kit

RowLayout {
    id: bar

    property color tint: Theme.mainText

    spacing: 0

    // The profile, which only shows, stands where the other screens have their close button, so that a close tapped
    // once too often opens nothing that changes a setting; the menu is at the other end.
    HeaderButton { objectName: "Profile"; icon: "mdi:account"; labels: bar.tint }
    Column {
        Layout.fillWidth: true
        Layout.leftMargin: 6

        // On a narrow screen the bonus takes the name's room; the version stays.
        Label { text: "Tovrenna"; visible: !bonus.visible || bar.width > 460; color: bar.tint; size: Theme.large; weight: Font.Black }
        Label { objectName: "Version"; color: bar.tint; size: Theme.small; opacity: 0.8 }
    }
    Tappable {
        id: bonus

        property alias text: amount.text

        objectName: "WatchAd"
        Layout.leftMargin: 4
        implicitWidth: amount.width + 46
        implicitHeight: Theme.touch
        visible: false

        Item {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: 4

            Slab { id: slab; face: Theme.gold; color: Theme.darker(Theme.gold); glossy: true; down: bonus.down }
            Picture { x: 10; y: 6 + slab.sink; size: 20; icon: "emoji:🎬" }
            // The bonus is a gold button in every theme, so its label keeps the ink that reads on gold: the blue
            // theme's white label would vanish on it (a label on the kit's own fixed colour).
            Label { id: amount; x: 35; y: 8 + slab.sink; color: Theme.ink; size: Theme.small; bold: true }
        }
    }
    Item { Layout.fillWidth: true }
    HeaderButton { objectName: "Community"; icon: "emoji:💬"; labels: bar.tint }
    HeaderButton { objectName: "Achievements"; icon: "emoji:🏆"; labels: bar.tint }
    HeaderButton { objectName: "Menu"; icon: "mdi:menu"; labels: bar.tint }
}
