import Kit

// A customer's wish: the product's `icon` and `count`; `alert` 1 says it is not on offer, 2 that it costs too much,
// with the customer's complaint `line`; the `mood` face shows beside the product once the customer has been served.
Item {
    id: bubble

    property string icon
    property string count
    property int alert: 0
    property string line
    property string mood

    width: card.width
    height: card.height + 8

    Rectangle {
        x: (card.width - width) / 2
        y: card.height - 7
        width: 12
        height: 12
        rotation: 45
        color: Theme.white
    }
    Rectangle {
        id: card

        width: Math.max(row.width, complaint.visible ? complaint.width : 0) + 14
        height: row.height + (complaint.visible ? complaint.height + 2 : 0) + 10
        radius: 14
        color: Theme.white
        border.width: bubble.alert > 0 ? 2 : 0
        border.color: Theme.bad

        Row {
            id: row

            x: 7
            y: 5
            spacing: 4

            Picture { visible: bubble.icon !== ""; icon: bubble.icon; size: 28; anchors.verticalCenter: parent.verticalCenter }
            Picture { visible: bubble.mood !== ""; icon: bubble.mood; size: 28; anchors.verticalCenter: parent.verticalCenter }
            Label { visible: bubble.count !== ""; text: bubble.count; bold: true; color: Theme.ink; anchors.verticalCenter: parent.verticalCenter }
            Label { visible: bubble.alert > 0; text: bubble.alert === 2 ? "💲⬆" : "✖"; bold: true; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
        }
        Label {
            id: complaint

            x: 7
            y: row.y + row.height + 2
            visible: bubble.line !== ""
            text: bubble.line
            size: Theme.small
            color: Theme.bad
        }
    }
}
