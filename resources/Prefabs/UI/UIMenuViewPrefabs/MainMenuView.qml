import Kit

Screen {
    title: "Menu"

    SectionHeader { text: "Main" }
    MenuRows { objectName: "MainRows" }
    SectionHeader { text: "About" }
    MenuRows { objectName: "AboutRows" }
    SectionHeader { text: "Settings" }
    MenuRows { objectName: "SettingsRows" }
}
