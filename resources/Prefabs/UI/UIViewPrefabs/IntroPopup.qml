import Kit

Screen {
    title: "Welcome"
    footer: Button { objectName: "Live"; text: "Live"; tint: Theme.good }

    Card {
        objectName: "Stats"

        RowLayout {
            Ring { objectName: "Happiness"; caption: "Happiness" }
            Ring { objectName: "Health"; caption: "Health" }
            Ring { objectName: "Intellect"; caption: "Intellect" }
            Ring { objectName: "Looks"; caption: "Looks" }
            Ring { objectName: "Luck"; caption: "Luck"; icon: "Icons/StatsIcons/luck2" }
        }
    }
    Card {
        objectName: "Story"

        Label { text: "0 Years"; bold: true }
        Label { text: "I was born." }
    }
}
