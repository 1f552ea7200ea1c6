import Kit

Screen {
    property bool female: false

    title: "New Life"
    // A woman's form is pure red; a man's keeps the colour the form was made with, the theme's own.
    tint: female ? Qt.rgba(1, 0, 0, 1) : Theme.accent
    footer: ButtonRow {
        Button { objectName: "Random"; text: "Random"; icon: "emoji:🎲"; quiet: true }
        Button { objectName: "StartLife"; text: "Start Life"; tint: Theme.good }
    }

    Card {
        TextField { objectName: "FirstName"; placeholder: "First name" }
        TextField { objectName: "LastName"; placeholder: "Last name" }
    }
    ListRow { objectName: "Gender"; text: "Gender" }
    ListRow { objectName: "Country"; text: "Country" }
    ListRow { objectName: "BirthCity"; text: "City"; icon: "emoji:🏙️" }
    SectionHeader { text: "Extras" }
    ListRow { objectName: "CustomLook"; text: "Custom Look"; subtitle: "Face, hair and clothes"; icon: "emoji:💇"; selectable: selected }
    ListRow { objectName: "CustomStats"; text: "Custom Stats"; subtitle: "What you are born with"; icon: "emoji:🧬" }
    ListRow { objectName: "RichStart"; text: "Rich Start"; subtitle: "A million in the bank"; icon: "emoji:💰"; selectable: true }
}
