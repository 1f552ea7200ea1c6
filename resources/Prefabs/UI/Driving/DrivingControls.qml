import QtQuick
import QtQuick.Layouts
import Kit

// The controls of a car in town, over the HUD while the player drives: the speed, gas and reverse, the horn, the
// siren of a police car and the way out. The picture of the car wanted by a car-theft mission stays on foot too.
Item {
    id: controls

    Card {
        objectName: "StealCarHolder"
        // Under the town's buttons and clear of the errand's distance, count and banners in the middle.
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 330
        width: 112
        padding: Theme.gap
        spacing: 2
        visible: false

        Picture { objectName: "StealCarImage"; Layout.alignment: Qt.AlignHCenter; size: 64 }
    }

    Card {
        objectName: "SpeedCard"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 206
        width: 116
        spacing: 0

        Label { objectName: "CarSpeedText"; Layout.fillWidth: true; centered: true; text: "0mph"; size: Theme.large; bold: true }
        Label { objectName: "GearText"; Layout.fillWidth: true; centered: true; text: "1"; size: Theme.small; muted: true }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: gas.top
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap

        IconButton { objectName: "PoliceSirenBtn"; size: 52; icon: "mdi:bell-ring"; tint: Theme.surface; visible: false }
        IconButton { objectName: "CarHornBtn"; size: 52; icon: "mdi:bullhorn"; tint: Theme.surface; visible: false }
        IconButton { objectName: "ExitCarBtn"; size: 52; icon: "mdi:exit-to-app"; tint: Theme.surface; visible: false }
    }

    Pedal {
        id: reverse
        objectName: "ReverseLook"
        anchors.right: gas.left
        anchors.rightMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        height: 88
        icon: "mdi:arrow-down-bold"
        text: "REVERSE"
        tint: Theme.bad
        visible: false
        DragArea { objectName: "ReverseBtn"; anchors.fill: parent }
    }
    Pedal {
        id: gas
        objectName: "GasLook"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        icon: "mdi:arrow-up-bold"
        text: "GAS"
        tint: Theme.good
        visible: false
        DragArea { objectName: "GasBtn"; anchors.fill: parent }
    }
}
