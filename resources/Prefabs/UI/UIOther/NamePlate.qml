import Kit

// A name as `text`, and with a `health` also its bar, filled to `value`.
Rectangle {
    id: plate

    property alias text: name.text
    property alias health: amount.text
    property alias value: bar.value

    width: lines.width + 12
    height: lines.height + 6
    radius: 10
    color: Theme.scrim

    Column {
        id: lines
        x: 6
        y: 2

        Row {
            id: words
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Label { id: name; visible: text !== ""; size: Theme.small; color: Theme.white }
            Label { id: amount; visible: text !== ""; size: Theme.small; bold: true; color: Theme.white }
        }
        Bar {
            id: bar
            visible: plate.health !== ""
            width: Math.max(48, words.width)
            thickness: 6
            tint: value > 0.5 ? Theme.good : value > 0.25 ? Theme.warning : Theme.bad
        }
    }
}
