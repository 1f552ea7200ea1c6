import Kit

// Names in columns narrower than their longest word, and a paragraph that wraps, to test how words keep whole.
Screen {
    title: "Names"

    RowLayout {
        spacing: Theme.gap

        Label { objectName: "Narrow"; Layout.preferredWidth: 100; bold: true; text: "Harbourside Pirates" }
        Label { objectName: "Column"; bold: true; size: Theme.large; text: "Bay State Shipbuilders" }
        Label { objectName: "Detail"; Layout.fillWidth: false; text: "Ranked" }
    }
    // Two figures in a row too narrow for both, each sharing the room by its width at full size.
    RowLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 136
        spacing: 4

        Label { objectName: "Stock"; size: Theme.small; text: "1,234 (56,789)" }
        Label { objectName: "Price"; size: Theme.small; text: "$30,000" }
    }
    // A figure that fits itself to a ring's inside, as a percentage does, is left to its own fitting.
    Label {
        objectName: "SelfFitted"
        Layout.fillWidth: false
        Layout.preferredWidth: 30
        size: Theme.small
        bold: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        text: "100%"
    }
    Label { objectName: "Paragraph"; text: "A season of close games, won and lost by a point, ends in the league's final." }
    // A label and its value in a box laid out narrow before it widens, as a card's lines are while the card grows.
    Item {
        objectName: "LineBox"
        Layout.fillWidth: false
        Layout.preferredWidth: width
        implicitHeight: line.implicitHeight
        width: 300

        DetailLine { id: line; width: parent.width; label: "Loyalty:"; text: "50%" }
    }
}
