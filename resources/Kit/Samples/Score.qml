import Kit

Card {
    RowLayout {
        Label { text: "Score" }
        Label { objectName: "Score"; Layout.fillWidth: false }
    }
}
