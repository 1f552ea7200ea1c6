import Kit

Screen {
    title: "Feature Switches"
    subtitle: "They hold for all your lives"

    MenuRows { objectName: "Switches" }
}
