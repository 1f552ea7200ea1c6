import QtQuick
import Kit

// The window in which the character stands, with the age and the status badges on its frame.
Rectangle {
    id: frame

    property color tint: Theme.wash
    readonly property bool prison: bars.visible

    radius: 13
    border.width: 4
    border.color: Theme.white
    gradient: Gradient {
        GradientStop { position: 0; color: frame.tint }
        GradientStop { position: 0.6; color: frame.prison ? frame.tint : Theme.mix(Theme.white, Theme.gold, 0.24) }
        GradientStop { position: 1; color: frame.prison ? Theme.darker(frame.tint) : Theme.mix(Theme.white, Theme.pink, 0.32) }
    }

    Rectangle {
        anchors.centerIn: parent
        width: frame.width * 0.8
        height: width
        radius: width / 2
        color: Theme.white
        opacity: 0.5
    }
    Item {
        objectName: "FamousBackdrop"
        anchors.fill: parent
        visible: false

        Picture { x: 8; y: parent.height * 0.5; size: 22; icon: "emoji:📸" }
        Picture { x: parent.width - 30; y: parent.height * 0.42; size: 22; icon: "emoji:✨" }
        Picture { x: 10; y: 12; size: 20; icon: "emoji:✨" }
    }
    Picture {
        objectName: "BabyAvatar"
        anchors.centerIn: parent
        size: frame.width * 0.62
    }
    Item {
        objectName: "Avatar"
        anchors.fill: parent
        anchors.margins: frame.border.width
    }
    // The frame again, over the corners of the picture.
    Rectangle {
        anchors.fill: parent
        radius: frame.radius
        color: "transparent"
        border { width: frame.border.width; color: frame.border.color }
    }
    Row {
        id: bars
        objectName: "PrisonBars"
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.border.width
        visible: false
        spacing: frame.width / 5 - 5

        Repeater {
            model: 4
            Rectangle { width: 5; height: frame.height - 2 * frame.border.width; color: Theme.mix(Theme.ink, Theme.white, 0.25) }
        }
    }
    Column {
        x: frame.width - 22
        y: 6
        spacing: 3

        Portrait { objectName: "CelebrityBadge"; icon: "emoji:⭐"; size: 28; tint: Theme.white; visible: false }
        Portrait { objectName: "AddictedBadge"; icon: "emoji:⛓️"; size: 28; tint: Theme.white; visible: false }
        Portrait { objectName: "SickBadge"; icon: "emoji:🤒"; size: 28; tint: Theme.white; visible: false }
    }
    // Centred, unless the hanger's disc would cover its end: then it moves left, out over the frame if need be.
    Rectangle {
        objectName: "AgeBadge"
        x: Math.max(-12, Math.min((frame.width - width) / 2,
                                  wardrobe.visible ? wardrobe.x + (wardrobe.width - wardrobe.size) / 2 - width - 3 : frame.width))
        y: frame.height - height + 6
        width: age.width + 24
        height: 28
        radius: 14
        color: Theme.gold
        border.width: 2
        border.color: Theme.white

        Row {
            id: age
            anchors.centerIn: parent
            spacing: 4

            Label { anchors.baseline: years.baseline; text: "Age"; color: Theme.ink; size: Theme.small; bold: true }
            Label { id: years; objectName: "Age"; color: Theme.ink; size: Theme.large; weight: Font.Black }
        }
    }
    IconButton {
        id: wardrobe
        objectName: "Wardrobe"
        x: frame.width - width + 8
        y: frame.height - height + 12
        size: 30
        icon: "mdi:hanger"
        tint: Theme.white
        ink: Theme.ink
    }
}
