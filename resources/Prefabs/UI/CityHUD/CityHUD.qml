import QtQuick
import QtQuick.Layouts
import Kit

// The 3D city's heads-up display, over its live picture: who the player is, the way back, the map, the stick and the
// interaction button.
Item {
    id: hud

    // A scene with no place on the town's map, as the office, gives up the map button's place in the side column.
    property bool hasMapPlace: true

    TouchPad {
        objectName: "Ground"
        anchors.fill: parent
    }

    Card {
        objectName: "PlayerCard"
        x: Theme.gap
        y: Theme.gap
        width: Math.min(hud.width - 2 * Theme.gap - 56, 320)
        spacing: 4

        RowLayout {
            spacing: Theme.gap

            Portrait { objectName: "Avatar"; size: 52 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                RowLayout {
                    spacing: 6
                    Picture { objectName: "Flag"; size: 18 }
                    Label { objectName: "Name"; Layout.fillWidth: true; bold: true; elide: Text.ElideRight; maximumLineCount: 1 }
                }
                RowLayout {
                    spacing: 6
                    Picture { objectName: "OccupationIcon"; size: 16 }
                    Label { objectName: "Occupation"; Layout.fillWidth: true; size: Theme.small; muted: true; elide: Text.ElideRight; maximumLineCount: 1 }
                }
                RowLayout {
                    spacing: Theme.gap
                    RowLayout {
                        spacing: 4
                        Label { text: "Age"; size: Theme.small; muted: true }
                        Label { objectName: "Age"; size: Theme.small; bold: true }
                    }
                    Label { objectName: "Money"; Layout.fillWidth: true; size: Theme.small; bold: true; color: Theme.good; elide: Text.ElideRight; maximumLineCount: 1 }
                }
            }

            // What the player holds: one of these at most, in one place at the card's edge, shown by the scene.
            Rectangle {
                objectName: "ItemHand"
                implicitWidth: 44; implicitHeight: 44; radius: 22
                color: Theme.well
                visible: false
                Picture { anchors.centerIn: parent; size: 28; icon: "Icons/WeaponIcons/icon_inventory_hand" }
            }
            Rectangle {
                objectName: "ItemPistol"
                implicitWidth: 44; implicitHeight: 44; radius: 22
                color: Theme.well
                visible: false
                Picture { anchors.centerIn: parent; size: 28; icon: "Icons/WeaponIcons/icon_PistolGun_Glock18_nobg" }
            }
            Rectangle {
                objectName: "ItemAk47"
                implicitWidth: 44; implicitHeight: 44; radius: 22
                color: Theme.well
                visible: false
                Picture { anchors.centerIn: parent; size: 28; icon: "Icons/WeaponIcons/icon_RifleGun_Ak47_1_nobg" }
            }
            Rectangle {
                objectName: "ItemM4"
                implicitWidth: 44; implicitHeight: 44; radius: 22
                color: Theme.well
                visible: false
                Picture { anchors.centerIn: parent; size: 28; icon: "Icons/WeaponIcons/icon_RifleGun_m4_nobg" }
            }
        }
        Bar { objectName: "Health"; label: "Health"; thickness: 8 }
    }

    Rectangle {
        objectName: "Minimap"
        x: Theme.gap
        y: 150
        width: 104
        height: 104
        radius: 16
        color: "#8ACB6E"

        // Qt clips to a square, so the roads are cut a little inside the rounded frame, where no corner of the cut
        // reaches past its arc; the world keeps the frame's own coordinates.
        Item {
            anchors.fill: parent
            anchors.margins: 7
            clip: true

            Item {
                x: -7
                y: -7
                Item {
                    objectName: "MinimapWorld"
                    width: 0
                    height: 0
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 3
            border.color: Theme.white
        }
        Rectangle {
            objectName: "MinimapPlayer"
            anchors.centerIn: parent
            width: 12
            height: 12
            radius: 6
            color: Theme.accent
            border.width: 2
            border.color: Theme.white
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap / 2
        y: Theme.gap
        spacing: Theme.gap

        // Drawn as large as the finger that taps them, a gap apart. Each keeps its place while another is hidden, so
        // a finger that knows where the map is never lands on the wardrobe.
        Item {
            width: Theme.touch; height: Theme.touch
            IconButton { objectName: "CloseBtn"; size: Theme.touch; icon: "mdi:close"; tint: Theme.surface }
        }
        Item {
            width: Theme.touch; height: Theme.touch
            visible: hud.hasMapPlace
            IconButton { objectName: "MinimapBtn"; size: Theme.touch; icon: "mdi:map"; tint: Theme.surface }
        }
        Item {
            width: Theme.touch; height: Theme.touch
            IconButton { objectName: "InventoryBtn"; size: Theme.touch; icon: "mdi:tshirt-crew"; tint: Theme.surface }
        }
        Item {
            width: Theme.touch; height: Theme.touch
            IconButton { objectName: "ShareBtn"; size: Theme.touch; icon: "mdi:share-variant"; tint: Theme.surface }
        }
        Item {
            width: Theme.touch; height: Theme.touch
            IconButton { objectName: "JoystickBtn"; size: Theme.touch; icon: "mdi:gamepad-variant"; tint: Theme.surface }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 196
        spacing: Theme.gap

        Button { objectName: "MenuBtn"; text: "MENU"; compact: true; visible: false }
    }

    // Bottom right, above the hand, where the shop's word after a purchase sends the player.
    Button {
        objectName: "DesignBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48 + 72 + Theme.gap
        text: "Design"
        icon: "mdi:sofa"
        compact: true
        quiet: true
        visible: false
    }

    Card {
        objectName: "HappeningInfo"
        x: 128
        y: 150
        width: Math.min(hud.width - x - 64, 240)
        visible: false

        Label { objectName: "HappeningText"; Layout.fillWidth: true; centered: true; bold: true }
    }

    // The errand in hand: how far the target is, a line of progress, and the banners that fade in and out.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: Math.min(hud.width - 2 * Theme.margin - 120, 240)
        spacing: 6

        Badge { objectName: "LevelTxt"; anchors.horizontalCenter: parent.horizontalCenter; tint: Theme.surface; visible: false }
        Badge { objectName: "IndicatorDistanceText"; anchors.horizontalCenter: parent.horizontalCenter; tint: Theme.accent; visible: false }
        Badge { objectName: "QuestText"; anchors.horizontalCenter: parent.horizontalCenter; tint: Theme.gold; visible: false }
    }
    // The errand's short message: a line of text alone, drawn round so that it reads over the town.
    Label {
        objectName: "MissionBannerText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        width: Math.min(hud.width - 2 * Theme.margin, 300)
        visible: false
        centered: true
        bold: true
        size: Theme.large
        color: Theme.white
        style: Text.Outline
        styleColor: Theme.ink
    }

    // A happening's counter: what is looked for, and how many are found.
    Card {
        objectName: "HappeningsUIHolder"
        x: 128
        y: 150
        width: Math.min(hud.width - x - 64, 240)
        visible: false

        RowLayout {
            objectName: "HappeningsCounterPanel"
            spacing: Theme.gap

            Label { objectName: "HappeningsLabel"; Layout.fillWidth: true; size: Theme.small; bold: true }
            RowLayout {
                objectName: "HappeningsCounterBox"
                spacing: 4
                Label { objectName: "HappeningsCounter"; bold: true; color: Theme.link; wrapMode: Text.NoWrap }
                Picture { objectName: "HappeningsCounterIcon"; size: 22 }
            }
        }
    }

    Item {
        objectName: "JoystickHolder"
        anchors.fill: parent

    Item {
        objectName: "Joystick"
        x: Theme.margin
        y: hud.height - height - 40
        width: 150
        height: 150
        visible: false

        Rectangle {
            objectName: "JoystickBackground"
            anchors.fill: parent
            radius: width / 2
            color: Theme.white
            opacity: 0.55
            border.width: 3
            border.color: Theme.line
        }
        DragArea {
            objectName: "JoystickPad"
            anchors.fill: parent
        }
        Rectangle {
            objectName: "JoystickKnob"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 64
            height: 64
            radius: 32
            color: Theme.accent
            border.width: 3
            border.color: Theme.white
        }
    }
    }

    IconButton {
        objectName: "InteractBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        size: 72
        icon: "mdi:hand-pointing-right"
        tint: Theme.accent
        ink: Theme.white
    }

    Button {
        objectName: "ReturnBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        text: "Return"
        icon: "mdi:arrow-left"
        visible: false
    }
    // The share card, which holds the picture last shared from the town. It is kept out of sight: the scene's picture
    // has no free corner that the controls or the errands' banners do not need, and the share sheet's word already
    // says where the picture went.
    Item {
        objectName: "ShareCard"
        visible: false
        SharedPicture { objectName: "SharePicture" }
    }
    Badge {
        objectName: "PausedLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        text: "Paused"
        visible: false
    }
}
