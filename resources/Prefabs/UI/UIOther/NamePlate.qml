import Kit

// A name as `text`, and with a `health` also its bar, filled to `value`; a line of `speech` under them.
Rectangle {
    id: plate

    property alias text: name.text
    property alias health: amount.text
    property alias value: bar.value
    property alias speech: line.text

    width: lines.width + 12
    height: lines.height + 6
    radius: 10
    color: Theme.scrim

    Column {
        id: lines
        x: 6
        y: 2
        spacing: 2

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
        Label {
            id: line
            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(fullWidth, 150)
            size: Theme.small
            centered: true
            color: Theme.white
        }
    }
}
