import QtQuick
import QtQuick.Layouts
import Kit
import "../Driving"

// The test track's display over its live picture: speed and gear, the stick that steers, gas and reverse, the horn.
Item {
    id: hud

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item {
        objectName: "Picture"
        anchors.fill: parent

        // A drag across the picture turns the orbit and seat cameras.
        DragArea { objectName: "LookPad"; anchors.fill: parent }
    }

    Card {
        objectName: "SpeedCard"
        x: Theme.gap
        y: Theme.gap
        width: 150
        spacing: 2

        Label { objectName: "CarSpeedText"; text: "0mph"; size: Theme.title; bold: true }
        RowLayout {
            spacing: Theme.gap
            Label { text: "Gear"; size: Theme.small; muted: true }
            Label { objectName: "GearText"; text: "1"; size: Theme.large; bold: true; color: Theme.accent }
        }
    }

    Card {
        objectName: "LapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 150
        visible: false
        spacing: 2

        Label { objectName: "LapText"; Layout.fillWidth: true; centered: true; bold: true }
        Label { objectName: "PositionText"; Layout.fillWidth: true; centered: true; size: Theme.small; muted: true }
    }

    // The race: place and lap, the nitro store, the wrong-way notice and the result.
    Card {
        objectName: "RaceCard"
        x: Theme.gap
        y: 110
        width: 150
        visible: false
        spacing: 2

        RowLayout {
            spacing: Theme.gap
            Label { text: "Position"; size: Theme.small; muted: true; Layout.fillWidth: true }
            Label { objectName: "RacePositionText"; text: "1"; size: Theme.large; bold: true; color: Theme.accent }
        }
        RowLayout {
            spacing: 4
            Label { text: "Lap"; size: Theme.small; muted: true; Layout.fillWidth: true }
            Label { objectName: "RaceLapText"; text: "1"; size: Theme.large; bold: true }
            Label { objectName: "RaceMaxLapText"; size: Theme.small; muted: true }
        }
        Bar { objectName: "NitroBar"; label: "Nitro"; thickness: 8 }
    }

    Card {
        objectName: "WrongWayCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: 200
        visible: false
        tint: Theme.bad

        Label { Layout.fillWidth: true; centered: true; text: "Wrong Way!"; size: Theme.title; bold: true; color: Theme.white }
    }

    Card {
        objectName: "ScorePanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(hud.width - 2 * Theme.margin, 300)
        visible: false

        Label { text: "Finished"; Layout.fillWidth: true; centered: true; size: Theme.small; muted: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            Label { text: "Position"; size: Theme.large; bold: true }
            Label { objectName: "ScoreText"; size: Theme.large; bold: true; color: Theme.accent }
        }
        Label { objectName: "SaluteText"; Layout.fillWidth: true; centered: true; size: Theme.title; bold: true }
    }

    // The paddock's quality menu: a column of one button a level of the graphics quality, all alike, with no heading.
    Card {
        objectName: "QualityCard"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 64
        width: 132
        visible: false
        spacing: Theme.gap

        Rows {
            objectName: "QualityList"
            spacing: 6

            Button { compact: true }
        }
    }

    IconButton {
        objectName: "Close"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }

    Card {
        objectName: "MessageCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(hud.width - 2 * Theme.margin, 320)
        visible: false

        Label { objectName: "MessageText"; Layout.fillWidth: true; centered: true; size: Theme.title; bold: true }
    }

    Item {
        objectName: "Stick"
        x: Theme.margin
        y: hud.height - height - 36
        width: 150
        height: 150

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.white
            opacity: 0.55
            border.width: 3
            border.color: Theme.line
        }
        Rectangle {
            objectName: "StickKnob"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 64
            height: 64
            radius: 32
            color: Theme.accent
            border.width: 3
            border.color: Theme.white
        }
        DragArea { objectName: "JoystickPad"; anchors.fill: parent }
    }

    IconButton {
        objectName: "HornBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: gas.top
        anchors.bottomMargin: Theme.margin
        size: 56
        icon: "mdi:bullhorn"
        tint: Theme.surface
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
        DragArea { objectName: "GasBtn"; anchors.fill: parent }
    }
}
