import QtQuick
import Kit

// The attack button of a fight on foot, over the HUD: a fist while the hands are free, a crosshair with a gun drawn.
// Holding it keeps punching or firing.
Item {
    Badge {
        objectName: "IndicatorDistanceText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        visible: false
    }
    IconButton {
        objectName: "FistFightBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 136
        size: 76
        icon: "emoji:👊"
        tint: Theme.bad
        ink: Theme.white
        visible: false
        DragArea { objectName: "FistFightPad"; anchors.fill: parent }
    }
    IconButton {
        objectName: "ShootBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 136
        size: 76
        icon: "mdi:crosshairs-gps"
        tint: Theme.bad
        ink: Theme.white
        visible: false
        DragArea { objectName: "ShootPad"; anchors.fill: parent }
    }
}
