import Kit

// A `text` in a bubble, under its `speaker`, on its `background` and with its `pointer` to the one who speaks; an
// `icon`, over the bubble or, `iconInBubble`, inside it on the same background; or, as a `badge`, the icon over the
// text in a `tint`.
Column {
    id: root

    property string text
    property string speaker
    property alias icon: picture.icon
    property bool enlarged: false
    // Grows the icon about its centre as it appears.
    property real iconScale: 1
    property bool badge: false
    property bool background: true
    property bool pointer: true
    property color tint: Theme.good
    // A badge's icon to the left of its word instead of over it.
    property bool iconBeside: false
    property bool iconInBubble: false

    Picture { id: picture; visible: icon !== "" && (root.badge ? !root.iconBeside : !root.iconInBubble); size: root.enlarged ? 64 : 32; scale: root.iconScale; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        visible: root.badge
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Picture { visible: root.iconBeside && picture.icon !== ""; icon: picture.icon; size: 32; anchors.verticalCenter: parent.verticalCenter }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: Theme.title
            bold: true
            color: root.tint
            style: Text.Outline
            styleColor: Theme.ink
        }
    }
    Item {
        visible: !root.badge && (root.text !== "" || (root.iconInBubble && picture.icon !== ""))
        width: bubble.width
        height: bubble.height + 7

        Rectangle {
            objectName: "Pointer"
            x: (bubble.width - width) / 2
            y: bubble.height - 8
            width: 12
            height: 12
            rotation: 45
            visible: root.pointer
            color: Theme.white
        }
        Rectangle {
            id: bubble
            objectName: "Bubble"
            width: lines.width + 20
            height: lines.height + 12
            radius: 12
            color: root.background ? Theme.white : "transparent"

            Column {
                id: lines
                x: 10
                y: 6

                Picture { objectName: "BubbleIcon"; visible: root.iconInBubble && icon !== ""; icon: picture.icon; size: root.enlarged ? 64 : 32; scale: root.iconScale; anchors.horizontalCenter: parent.horizontalCenter }
                Label { visible: text !== ""; text: root.speaker; size: Theme.small; bold: true; color: root.background ? Theme.ink : Theme.white; style: root.background ? Text.Normal : Text.Outline; styleColor: Theme.ink }
                Label { visible: text !== ""; width: Math.min(implicitWidth, 150); text: root.text; size: Theme.small; color: root.background ? Theme.ink : Theme.white; style: root.background ? Text.Normal : Text.Outline; styleColor: Theme.ink }
            }
        }
    }
}
