import QtQuick
import QtQuick.Layouts
import Kit

// Two faces over a blanket in a dim room, and under them a bar for each of the two. Hearts rise while they play.
Popup {
    tint: Theme.purple
    icon: "Icons/QuestionIcons/011-heart"

    Item {
        id: room
        Layout.fillWidth: true
        implicitHeight: 212
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.mix(Theme.ink, Theme.purple, 0.35) }
                GradientStop { position: 1; color: Theme.ink }
            }
        }
        Rectangle {
            x: room.width - 64
            y: 14
            width: 40
            height: 40
            radius: 20
            color: Theme.gold
            opacity: 0.35
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: Theme.margin

            Item {
                objectName: "LeftFace"
                width: 116
                height: 116
            }
            Item {
                objectName: "RightFace"
                width: 116
                height: 116
            }
        }
        Rectangle {
            x: -Theme.margin
            y: 116
            width: room.width + 2 * Theme.margin
            height: room.height - y + Theme.radius
            radius: 32
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lighter(Theme.pink) }
                GradientStop { position: 1; color: Theme.mix(Theme.pink, Theme.purple, 0.5) }
            }

            Rectangle {
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin
                height: 14
                radius: 7
                color: Theme.white
                opacity: 0.7
            }
        }
        Item {
            objectName: "Hearts"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132
            width: 32
            height: 32

            Label { objectName: "Heart0"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
            Label { objectName: "Heart1"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
            Label { objectName: "Heart2"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
            Label { objectName: "Heart3"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
            Label { objectName: "Heart4"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
            Label { objectName: "Heart5"; Layout.fillWidth: false; text: "💗"; size: Theme.title; opacity: 0 }
        }
        Label {
            objectName: "Instruction"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: 160
            text: "Keep tapping to fill both hearts."
            color: Theme.white
            bold: true
            centered: true
        }
        Label {
            objectName: "Finish"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            Layout.fillWidth: false
            text: "💞 ✨ 💞"
            size: 28
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 6

            Label { objectName: "LeftName"; bold: true; centered: true }
            Item {
                Layout.fillWidth: true
                implicitHeight: 32

                Bar {
                    id: leftBar
                    objectName: "LeftBar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    tint: Theme.pink
                }
                Picture {
                    objectName: "LeftIcon"
                    size: 28
                    x: Math.min(1, leftBar.value) * (parent.width - width)
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "Icons/StatsIcons/happiness3"
                }
            }
            Label { objectName: "LeftValue"; text: "0%"; muted: true; centered: true }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 6

            Label { objectName: "RightName"; bold: true; centered: true }
            Item {
                Layout.fillWidth: true
                implicitHeight: 32

                Bar {
                    id: rightBar
                    objectName: "RightBar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    tint: Theme.pink
                }
                Picture {
                    objectName: "RightIcon"
                    size: 28
                    x: Math.min(1, rightBar.value) * (parent.width - width)
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "Icons/StatsIcons/happiness3"
                }
            }
            Label { objectName: "RightValue"; text: "0%"; muted: true; centered: true }
        }
    }
    footer: Button {
        objectName: "Tap"
        text: "Tap"
        icon: "emoji:💗"
    }
}
