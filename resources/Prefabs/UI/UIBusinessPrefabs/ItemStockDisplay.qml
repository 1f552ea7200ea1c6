import Kit

// The sign over a piece of equipment: the loaded product's `icon`, its `title`, the `stock` as "n/capacity" and its
// `price`; while nothing is `loaded`, the icon tinted grey (half its brightness) and an alert that asks for stock. A
// tap on it is a tap on the piece.
Tappable {
    id: sign

    property string icon
    property string title
    property string stock
    property string price
    property bool loaded: false

    width: card.width
    height: card.height

    Rectangle {
        id: card

        width: lines.width + 14
        height: lines.height + 10
        radius: 12
        color: Theme.white
        border.width: 2
        border.color: sign.loaded ? Theme.good : Theme.bad
        scale: sign.down ? 0.94 : 1

        Row {
            id: lines
            x: 7
            y: 5
            spacing: 6

            Picture { objectName: "ProductIcon"; icon: sign.icon; size: 26; shade: sign.loaded ? 1 : 0.5; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label { visible: sign.loaded && sign.title !== ""; text: sign.title; size: Theme.small; bold: true; color: Theme.ink }
                Row {
                    visible: sign.loaded
                    spacing: 6

                    Label { text: sign.stock; size: Theme.small; color: Theme.ink }
                    Label { text: sign.price; size: Theme.small; bold: true; color: Theme.good }
                }
                Label { visible: !sign.loaded; text: "⚠ Load stock"; size: Theme.small; bold: true; color: Theme.bad }
            }
        }
    }
}
