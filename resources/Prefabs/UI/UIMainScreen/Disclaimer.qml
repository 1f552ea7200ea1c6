import Kit

TitleCard {
    Label {
        text: "This game is a work of fiction. Its people, companies and events are invented, and nothing in it is advice. Please live your real life more carefully."
        color: Theme.mainText
        centered: true
    }
}
