import Kit

// Most parts of the kit on one page, to look at and to test.
Screen {
    title: "UI Kit"
    subtitle: "Every part at a glance"
    footer: ButtonRow {
        Button { objectName: "Later"; text: "Later"; quiet: true }
        Button { objectName: "Buy"; text: "Buy"; icon: "mdi:cart" }
    }

    Card {
        RowLayout {
            spacing: 12

            Portrait { icon: "emoji:👩" }
            Label { objectName: "Name"; text: "Mira Solberg 🇳🇴"; size: Theme.large; bold: true }
            Badge { text: "Famous"; tint: Theme.gold }
        }
        DetailLine { label: "Occupation"; text: "Marine biologist" }
        RowLayout {
            Ring { objectName: "Happiness"; caption: "Happiness"; icon: "emoji:😄"; value: 0.92 }
            Ring { caption: "Health"; icon: "emoji:❤️"; value: 0.34; tint: Theme.warning }
            Ring { caption: "Intellect"; icon: "emoji:🧠"; value: 0.7 }
            Ring { caption: "Looks"; value: 0.12; tint: Theme.bad }
        }
    }
    RowLayout {
        Tab { text: "Family"; selected: true }
        Tab { text: "Friends" }
        Tab { text: "Pets" }
    }
    Rows {
        objectName: "Tiles"
        columns: 3

        Tile { icon: "emoji:🎁" }
    }
    SectionHeader { text: "Settings" }
    ListRow {
        text: "Sounds"
        icon: "emoji:🔊"

        Toggle { objectName: "Sounds" }
    }
    ListRow {
        text: "Anders Solberg"
        subtitle: "Father, 54"
        icon: "emoji:👨"
        round: true
        below: Bar { value: 0.8; tint: Theme.good }
    }
    Card {
        Bar { label: "Volume"; text: "40%"; value: 0.4 }
        Slider { objectName: "Volume"; to: 100; step: 10; value: 40 }
        TextField { objectName: "Nickname"; placeholder: "Nickname"; maxLength: 16 }
    }
    Rows {
        objectName: "Ranking"

        DragArea {
            implicitHeight: 44

            Label { anchors.centerIn: parent; text: "Drag me" }
        }
    }
    List {
        objectName: "Scores"

        Score {}
    }
}
