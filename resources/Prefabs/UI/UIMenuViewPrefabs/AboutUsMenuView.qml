import Kit

Screen {
    title: "About"

    Card {
        Portrait { Layout.alignment: Qt.AlignHCenter; size: 96; icon: "emoji:🌱" }
        Label { text: "Tovrenna"; size: Theme.title; bold: true; centered: true }
        Label {
            text: "Live any life you want, one year at a time. If you enjoy the game, the best way to help us is to tell a friend."
            centered: true
        }
        Button { objectName: "Support"; text: "Share the Game"; icon: "mdi:share-variant" }
    }
    ListRow { objectName: "Terms"; text: "Terms of Use"; icon: "emoji:📜" }
    ListRow { objectName: "Policy"; text: "Privacy Policy"; icon: "emoji:🔒" }
}
