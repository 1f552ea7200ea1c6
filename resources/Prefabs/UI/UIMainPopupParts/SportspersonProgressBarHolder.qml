import Kit

// The two teams and the score, over the balance of the match.
Well {
    property alias value: balance.value
    property alias icon: balance.icon

    RowLayout {
        Label { objectName: "Team1"; Layout.preferredWidth: 1; bold: true }
        Label { objectName: "Score"; Layout.fillWidth: false; size: Theme.title; bold: true; text: "0 - 0" }
        Label { objectName: "Team2"; Layout.preferredWidth: 1; bold: true; horizontalAlignment: Text.AlignRight }
    }
    WarlordProgressBarHolder { id: balance; value: 0.5; icon: "emoji:🏆" }
}
